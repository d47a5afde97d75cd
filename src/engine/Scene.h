#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and the root objects it owns.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    // From the moment a load starts replacing the scene, or its unload starts, while its objects go.
    bool isUnloading() const { return unloading_; }
    GameObject& CreateRoot(std::string name);
    const std::vector<std::shared_ptr<GameObject>>& rootObjects() const { return roots_; }
    GameObject* FindRoot(const std::string& name) const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;

    std::string name_;
    std::vector<std::shared_ptr<GameObject>> roots_;
    bool loaded_ = false;
    bool unloading_ = false;
};

}  // namespace engine
