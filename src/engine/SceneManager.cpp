/*
 * Keeps the process-wide list of scenes and carries out queued loads and unloads. LoadScene and
 * UnloadScene only append a request; ApplyPending later takes the requests in order and hands them
 * to Load and Unload, which build scenes, wake or destroy their objects and notify listeners.
 * Callbacks may re-enter these methods, so lists of roots and listeners are copied before they are
 * walked. The keep-alive scene sits outside the loaded list, which is why a single load passes it
 * by.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

namespace {

struct Request {
    bool load;
    std::string name;
    LoadSceneMode mode;
};

struct SceneState {
    std::map<std::string, SceneManager::Builder> registry;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> keepAlive;
    Scene* active = nullptr;
    std::vector<Request> pending;
    // Both listener lists draw from this counter, so RemoveListener needs only an id and not the
    // kind of listener. Reset leaves it running, so an old id cannot remove a newer listener.
    int nextListener = 1;
    std::vector<std::pair<int, std::function<void(Scene&, LoadSceneMode)>>> loadedListeners;
    std::vector<std::pair<int, std::function<void(Scene*, Scene*)>>> activeListeners;
};

SceneState& State() {
    static SceneState state;
    return state;
}

// Takes the previous scene from the caller because the active one may already have been cleared,
// as in a single load. The new value is stored before listeners run, so GetActiveScene agrees with
// what they are told; setting the same scene again notifies nobody.
void ChangeActive(Scene* next, Scene* previous) {
    SceneState& s = State();
    s.active = next;
    if (previous == next) return;
    auto listeners = s.activeListeners;
    for (auto& [id, l] : listeners) Engine::SafeInvoke([&] { l(previous, next); });
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) { State().registry[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return State().registry.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { State().pending.push_back({true, name, mode}); }

void SceneManager::UnloadScene(const std::string& name) {
    State().pending.push_back({false, name, LoadSceneMode::Single});
}

bool SceneManager::HasPending() { return !State().pending.empty(); }

bool SceneManager::IsLoadPending(const std::string& name) {
    const std::vector<Request>& pending = State().pending;
    // Searches from the newest request: after a load and then an unload of the same name the
    // answer is false.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
        if (it->name == name) return it->load;
    return false;
}

void SceneManager::ApplyPending() {
    SceneState& s = State();
    while (!s.pending.empty()) {
        // The request is copied out and removed first, since the work below may queue more and
        // reallocate the vector. Those new requests are handled by this same loop.
        Request r = s.pending.front();
        s.pending.erase(s.pending.begin());
        if (r.load) {
            Load(r.name, r.mode);
        } else if (Scene* scene = GetSceneByName(r.name)) {
            Unload(*scene);
        } else {
            Debug::LogError(Format("Cannot unload scene {0}: it is not loaded", r.name));
        }
    }
}

void SceneManager::Load(const std::string& name, LoadSceneMode mode) {
    SceneState& s = State();
    // Looked up before anything is unloaded, so an unregistered name leaves the current scenes in
    // place.
    auto it = s.registry.find(name);
    if (it == s.registry.end()) {
        Debug::LogError(Format("Scene '{0}' couldn't be loaded because it has not been registered", name));
        return;
    }
    Scene* previousActive = s.active;
    // Unloading with false keeps scenes that are about to go from becoming active in turn;
    // listeners hear of one change, from null to the new scene.
    if (mode == LoadSceneMode::Single) {
        // Every scene is marked first: the ones unloaded later still see it while the first go.
        for (auto& loaded : s.loaded) loaded->unloading_ = true;
        while (!s.loaded.empty()) Unload(*s.loaded.back(), false);
        previousActive = nullptr;  // the scene it named is gone
    }

    s.loaded.push_back(std::make_unique<Scene>(name));
    Scene& scene = *s.loaded.back();
    // A copy, so the running builder survives if it registers its own name again.
    Builder builder = it->second;
    Engine& engine = Engine::Get();
    ++engine.buildDepth_;
    Engine::SafeInvoke([&] { builder(scene); });
    --engine.buildDepth_;
    scene.loaded_ = true;
    Debug::Log(Format("[Scene] Loaded {0} ({1})", name, mode == LoadSceneMode::Single ? "single" : "additive"));
    // The active scene changes before the roots wake, so code run by Wake already finds it through
    // GetActiveScene. An additive load takes over only when nothing is active.
    if (mode == LoadSceneMode::Single || !s.active) ChangeActive(&scene, previousActive);
    auto roots = scene.roots_;
    for (auto& root : roots)
        if (root->activeSelf() && !root->isDestroying()) root->Wake();
    auto listeners = s.loadedListeners;
    for (auto& [id, l] : listeners) Engine::SafeInvoke([&] { l(scene, mode); });
}

void SceneManager::Unload(Scene& scene, bool pickNextActive) {
    SceneState& s = State();
    scene.unloading_ = true;
    // Hooks run while the scene is still listed and holds its roots; the copy keeps the objects
    // alive and the loop valid if a hook changes roots_.
    auto roots = scene.roots_;
    for (auto& root : roots)
        if (!root->isDestroying()) root->RunDestroyHooks();
    scene.roots_.clear();
    scene.loaded_ = false;
    Debug::Log(Format("[Scene] Unloaded {0}", scene.name()));
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [&](auto& p) { return p.get() == &scene; });
    // Ownership moves to a local so that the scene outlives its list entry: listeners below still
    // receive a usable pointer to it as the previous scene.
    std::unique_ptr<Scene> owned = std::move(*it);
    s.loaded.erase(it);
    if (s.active != &scene) return;
    if (pickNextActive)
        ChangeActive(s.loaded.empty() ? nullptr : s.loaded.front().get(), &scene);
    else
        s.active = nullptr;
}

std::vector<Scene*> SceneManager::GetLoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : State().loaded) out.push_back(s.get());
    return out;
}

int SceneManager::FullyLoadedSceneCount() {
    int count = 0;
    for (auto& s : State().loaded) count += s->isLoaded() && !s->isUnloading();
    return count;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : State().loaded)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetActiveScene() { return State().active; }

void SceneManager::SetActiveScene(Scene* scene) { ChangeActive(scene, State().active); }

Scene& SceneManager::KeepAliveScene() {
    SceneState& s = State();
    if (!s.keepAlive) {
        s.keepAlive = std::make_unique<Scene>("DontDestroyOnLoad");
        s.keepAlive->loaded_ = true;
    }
    return *s.keepAlive;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.parent()) {
        Debug::LogWarning(Format("DontDestroyOnLoad only works for root objects: {0} has a parent", object.name()));
        return;
    }
    Scene& keep = KeepAliveScene();
    if (object.scene() == &keep) return;
    auto& roots = object.scene()->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == &object; });
    if (it == roots.end()) return;
    // Holds a reference across the erase, which could otherwise drop the last one and destroy the
    // object.
    std::shared_ptr<GameObject> self = *it;
    roots.erase(it);
    keep.roots_.push_back(self);
    self->SetSceneRecursive(&keep);
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
    SceneState& s = State();
    s.loadedListeners.emplace_back(s.nextListener, std::move(listener));
    return s.nextListener++;
}

int SceneManager::AddActiveSceneChangedListener(std::function<void(Scene*, Scene*)> listener) {
    SceneState& s = State();
    s.activeListeners.emplace_back(s.nextListener, std::move(listener));
    return s.nextListener++;
}

void SceneManager::RemoveListener(int id) {
    SceneState& s = State();
    std::erase_if(s.loadedListeners, [id](auto& p) { return p.first == id; });
    std::erase_if(s.activeListeners, [id](auto& p) { return p.first == id; });
}

void SceneManager::Reset() {
    SceneState& s = State();
    s.pending.clear();
    while (!s.loaded.empty()) Unload(*s.loaded.back());
    if (s.keepAlive) {
        auto roots = s.keepAlive->roots_;
        for (auto& root : roots)
            if (!root->isDestroying()) root->RunDestroyHooks();
        s.keepAlive.reset();
    }
    s.active = nullptr;
    s.registry.clear();
    s.loadedListeners.clear();
    s.activeListeners.clear();
}

}  // namespace engine
