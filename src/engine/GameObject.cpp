/*
 * Keeps the object tree and runs the component hooks that follow from changes to it. SetActive,
 * SetParent, Attach and Instantiate lead to Wake or Sleep, which hold back while a tree is being
 * built or its scene is not loaded. The flags awakened_ and enableCalled_ on a component record
 * which hooks have run, so Awake runs once and OnEnable and OnDisable alternate. Destroy only
 * queues; RunDestroyHooks does the teardown calls.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::FindChild(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

namespace {
std::uint64_t activationChanges = 0;
}  // namespace

std::uint64_t GameObject::activationVersion() { return activationChanges; }

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

// Hooks for activation and attachment run only in this state, so an object under destruction is
// never woken again.
bool GameObject::IsLive() const { return scene_ && scene_->loaded_ && !destroying_; }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Taken before the flag changes. Under an inactive parent both was and now are false, so the
    // flag is stored and no hook runs.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    ++activationChanges;
    bool now = activeInHierarchy();
    if (!IsLive() || Engine::Get().IsBuilding() || was == now) return;
    if (now)
        Wake();
    else
        Sleep();
}

void GameObject::Wake() {
    if (destroying_) return;
    // Loops by index and copies the shared_ptr, because a hook may add components, which can
    // reallocate the vector, and the component must outlive its own call.
    for (size_t i = 0; i < components_.size(); ++i) {
        std::shared_ptr<Component> c = components_[i];
        if (c->destroying_) continue;
        if (!activeInHierarchy()) return;  // a hook switched the object off
        if (!c->awakened_) {
            c->awakened_ = true;
            Engine::SafeInvoke([&] { c->Awake(); });
        }
        // Checked afresh after Awake, which may have disabled or destroyed the component or
        // switched the object off.
        if (c->enabled_ && !c->enableCalled_ && activeInHierarchy() && !c->destroying_) {
            c->enableCalled_ = true;
            Engine::SafeInvoke([&] { c->OnEnable(); });
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        std::shared_ptr<GameObject> child = children_[i];
        if (child->activeSelf_ && activeInHierarchy()) child->Wake();
    }
}

void GameObject::Sleep() {
    for (size_t i = 0; i < components_.size(); ++i) {
        std::shared_ptr<Component> c = components_[i];
        // A component whose OnEnable never ran gets no OnDisable. The flag is cleared before the
        // call, so a nested Sleep does not repeat it.
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            Engine::SafeInvoke([&] { c->OnDisable(); });
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        std::shared_ptr<GameObject> child = children_[i];
        child->Sleep();
    }
}

void GameObject::RunDestroyHooks() {
    auto markAll = [](GameObject& o, auto& self) -> void {
        o.destroying_ = true;
        for (auto& c : o.children_) self(*c, self);
    };
    // The whole subtree is marked before any hook runs, so a hook that calls SetActive or Destroy
    // on one of these objects starts no new wake or second destruction. Sleep then finishes every
    // OnDisable before the first OnDestroy.
    markAll(*this, markAll);
    Sleep();
    auto destroyAll = [](GameObject& o, auto& self) -> void {
        for (size_t i = 0; i < o.components_.size(); ++i) {
            std::shared_ptr<Component> c = o.components_[i];
            c->destroying_ = true;
            Engine::Get().tasks().StopAllOf(c.get());
            // A component that never woke, such as one on an object that was always inactive, gets
            // no OnDestroy.
            if (c->awakened_) Engine::SafeInvoke([&] { c->OnDestroy(); });
        }
        for (size_t i = 0; i < o.children_.size(); ++i) {
            std::shared_ptr<GameObject> child = o.children_[i];
            self(*child, self);
        }
    };
    destroyAll(*this, destroyAll);
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    c->gameObject_ = this;
    components_.push_back(c);
    // Stopping here leaves awakened_ false, so a later Wake picks the component up.
    if (!IsLive() || Engine::Get().IsBuilding() || !activeInHierarchy()) return;
    c->awakened_ = true;
    Engine::SafeInvoke([&] { c->Awake(); });
    if (c->enabled_ && !c->enableCalled_ && activeInHierarchy() && !c->destroying_) {
        c->enableCalled_ = true;
        Engine::SafeInvoke([&] { c->OnEnable(); });
    }
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_shared<GameObject>(std::move(name), scene_);
    child->parent_ = this;
    children_.push_back(child);
    return *child;
}

std::vector<std::shared_ptr<GameObject>>& GameObject::siblings() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // The walk starts at newParent itself, so parenting to itself is refused too. A cycle would
    // make the parent walk in activeInHierarchy endless.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            Debug::LogError(Format("Cannot parent {0} under its own child {1}", name_, newParent->name_));
            return;
        }
    // Position and active state are read while the old parent still applies; both are compared
    // with or restored under the new one below.
    Vector3 world = transform_.position();
    bool was = activeInHierarchy();
    auto& from = siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    // This copy keeps the object alive between leaving the old list and joining the new one.
    std::shared_ptr<GameObject> self = *it;
    from.erase(it);
    parent_ = newParent;
    ++activationChanges;
    Transform::PlacementChanged();
    if (newParent) {
        newParent->children_.push_back(self);
        if (newParent->scene_ != scene_) SetSceneRecursive(newParent->scene_);
    } else {
        scene_->roots_.push_back(self);
    }
    if (worldPositionStays) transform_.SetPosition(world);
    bool now = activeInHierarchy();
    if (IsLive() && !Engine::Get().IsBuilding() && was != now) {
        if (now)
            Wake();
        else
            Sleep();
    }
}

int GameObject::GetSiblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = siblings();
    int current = GetSiblingIndex();
    // Out-of-range values move to the nearest end: with four siblings, -5 becomes 0 and 9 becomes
    // 3.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (current < 0 || current == index) return;
    std::shared_ptr<GameObject> self = list[static_cast<size_t>(current)];
    list.erase(list.begin() + current);
    // The index is the final position, counted after the removal: moving A to 2 in A B C D gives B
    // C D, then B C A D.
    list.insert(list.begin() + index, self);
}

void GameObject::Destroy(GameObject* object) {
    if (object && !object->destroying_) Engine::Get().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (component && !component->destroying_) Engine::Get().QueueDestroy(component);
}

GameObject& GameObject::Instantiate(const std::function<void(GameObject&)>& prefab, GameObject* parent, std::string name) {
    Engine& engine = Engine::Get();
    // A depth rather than a flag, so an Instantiate nested in a template does not end the outer
    // build; the outermost call wakes the tree.
    ++engine.buildDepth_;
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene) scene = &SceneManager::KeepAliveScene();
    GameObject& object = parent ? parent->CreateChild(std::move(name)) : scene->CreateRoot(std::move(name));
    Engine::SafeInvoke([&] { prefab(object); });
    --engine.buildDepth_;
    // An object left inactive by its template is not woken here but by a later SetActive.
    if (!engine.IsBuilding() && object.IsLive() && object.activeInHierarchy()) object.Wake();
    return object;
}

}  // namespace engine
