#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

// A node of a scene: name, active flag, parent and children, components. Parents own children and
// scenes own root objects; Destroy takes effect at the end of the frame.
class GameObject final : public Object {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    GameObject* GetChild(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    size_t childCount() const { return children_.size(); }
    // The first direct child of that name.
    GameObject* FindChild(const std::string& name) const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // Counts the changes of any object's active flag or parent: while it stays the same, what was
    // active in the hierarchy still is.
    static std::uint64_t activationVersion();
    bool isDestroying() const { return destroying_; }

    // A new child. At run time it is instantiated at once; inside Instantiate or a scene build its
    // components wake when the whole tree is ready.
    GameObject& CreateChild(std::string name);
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size()) - 1); }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(c);
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Deferred to the end of the frame: disable, then destruction of the object and its subtree.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);

    // Builds a subtree under parent (or as a root of the active scene) from a template; the tree's
    // components wake together once the template has run, as an instantiated prefab does.
    static GameObject& Instantiate(const std::function<void(GameObject&)>& prefab, GameObject* parent,
                                   std::string name = "Object");

private:
    friend class Scene;
    friend class Engine;
    friend class SceneManager;

    void Attach(std::shared_ptr<Component> c);
    std::vector<std::shared_ptr<GameObject>>& siblings();
    bool IsLive() const;
    // Wakes what is active: Awake for components never woken, OnEnable for enabled ones.
    void Wake();
    void Sleep();  // OnDisable for the active components of the subtree
    void RunDestroyHooks();
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    Transform transform_;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroying_ = false;
};

// Shows or hides the object a handle names, while it is still there.
inline void SetActive(const Handle<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace engine
