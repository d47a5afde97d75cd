#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

// Scene builders by name and the loaded scenes. Loads and unloads are queued and applied between
// frames, never inside a callback. A single load replaces every loaded scene; objects kept alive
// live in a scene of their own that is never unloaded.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void UnloadScene(const std::string& name);
    // Applies the queued loads and unloads now; the frame loop calls it after each frame.
    static void ApplyPending();
    static bool HasPending();
    // Whether the last queued request for the scene is a load.
    static bool IsLoadPending(const std::string& name);

    // Loaded scenes in load order, without the keep-alive scene.
    static std::vector<Scene*> GetLoadedScenes();
    // How many of them are loaded and not being unloaded.
    static int FullyLoadedSceneCount();
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene& KeepAliveScene();

    // Moves a root object into the keep-alive scene, so it survives every later load.
    static void DontDestroyOnLoad(GameObject& object);

    static int AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);
    static int AddActiveSceneChangedListener(std::function<void(Scene* previous, Scene* next)> listener);
    static void RemoveListener(int id);

    // Unloads everything and forgets the registry; for tests.
    static void Reset();

private:
    static void Load(const std::string& name, LoadSceneMode mode);
    static void Unload(Scene& scene, bool pickNextActive = true);
};

}  // namespace engine
