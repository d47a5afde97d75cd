/*
 * Drives the frame loop and owns the queues that feed it: posted actions, phase handlers and
 * pending destructions. Hooks and actions in a frame run through SafeInvoke, so one that throws
 * does not stop the rest. Walks over components work on a list taken beforehand, and destruction
 * waits for the end of the frame, which keeps the listed pointers usable while hooks change the
 * scene.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace engine {

namespace {
// Created on first use, so hooks can be registered during static initialisation in any order.
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

void Engine::SafeInvoke(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("Unknown exception");
    }
}

int Engine::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    phaseHandlers_.push_back({nextHandlerId_, phase, std::move(handler)});
    return nextHandlerId_++;
}

void Engine::RemovePhaseHandler(int id) {
    std::erase_if(phaseHandlers_, [id](const PhaseHandler& h) { return h.id == id; });
}

void Engine::Post(std::function<void()> action) {
    // The lock covers only the queue; RunFrame calls the actions without it.
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(action));
}

void Engine::ForEachActiveComponent(const std::function<void(Component&)>& call) {
    // Components are listed first and called afterwards, because a call may add objects or
    // components and so invalidate the containers being walked.
    std::vector<Component*> list;
    list.reserve(lastActiveCount_);
    auto collect = [&list](GameObject& o, auto& self) -> void {
        // An inactive or dying object cuts off its whole subtree.
        if (!o.activeSelf() || o.isDestroying()) return;
        for (auto& c : o.components()) list.push_back(c.get());
        for (auto& child : o.children()) self(*child, self);
    };
    for (auto& root : SceneManager::KeepAliveScene().rootObjects()) collect(*root, collect);
    for (Scene* scene : SceneManager::GetLoadedScenes())
        for (auto& root : scene->rootObjects()) collect(*root, collect);
    // Everything listed was active when listed; only a call that switched or moved objects makes
    // the walk up the parents worth it.
    lastActiveCount_ = list.size();
    std::uint64_t listed = GameObject::activationVersion();
    for (Component* c : list) {
        // Destruction is deferred to the end of the frame, so every pointer is still valid here.
        if (c->destroying_ || !c->enableCalled_) continue;
        if (GameObject::activationVersion() != listed && !c->gameObject().activeInHierarchy()) continue;
        call(*c);
    }
}

void Engine::UpdateComponents() {
    ForEachActiveComponent([](Component& c) {
        if (!c.started_) {
            // Set before the call, so a Start that throws is not repeated in the next frame.
            c.started_ = true;
            SafeInvoke([&] { c.Start(); });
            // Start may have disabled the component, in which case its first Update must not
            // follow.
            if (!c.enableCalled_ || c.destroying_) return;
        }
        SafeInvoke([&] { c.Update(); });
    });
}

void Engine::RunFrame(double realDeltaSeconds) {
    Time::Advance(realDeltaSeconds);
    auto runPhase = [this](FramePhase phase) {
        // Walks by index, since a handler may add another and make the vector reallocate.
        for (size_t i = 0; i < phaseHandlers_.size(); ++i)
            if (phaseHandlers_[i].phase == phase) {
                // A copy, so the function being run survives a change to the vector, even its own
                // removal.
                auto handler = phaseHandlers_[i].handler;
                SafeInvoke(handler);
            }
    };
    runPhase(FramePhase::Input);
    Log::DrainOtherThreads();
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postedMutex_);
        // Takes the whole batch in one step. An action that posts again does not deadlock on the
        // mutex, and its new action waits for the next frame.
        posted.swap(posted_);
    }
    for (auto& action : posted) SafeInvoke(action);
    UpdateComponents();
    tasks_.ResumeDue();
    runPhase(FramePhase::Tweens);
    runPhase(FramePhase::Overlap);
    runPhase(FramePhase::Render);
    tasks_.ResumeEndOfFrame();
    ApplyDestroys();
    SceneManager::ApplyPending();
    Log::Flush();
}

void Engine::QueueDestroy(GameObject* object) {
    // The queue holds a weak pointer, so it does not keep the object alive. The object must
    // already be owned by a shared_ptr, or shared_from_this throws.
    destroyObjects_.push_back(std::static_pointer_cast<GameObject>(object->shared_from_this()));
}

void Engine::QueueDestroy(Component* component) {
    destroyComponents_.push_back(std::static_pointer_cast<Component>(component->shared_from_this()));
}

void Engine::ApplyDestroys() {
    // Repeats until both queues are empty, because OnDisable and OnDestroy can queue further
    // destructions.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        // Moved out first, so requests made by the hooks go into a fresh queue and not into the
        // one being walked.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& weak : components) {
            auto c = weak.lock();
            // Something queued twice is handled once: the second entry finds it gone or already
            // marked.
            if (!c || c->destroying_) continue;
            c->destroying_ = true;
            tasks_.StopAllOf(c.get());
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                SafeInvoke([&] { c->OnDisable(); });
            }
            // OnDestroy runs only for a component that was awakened.
            if (c->awakened_) SafeInvoke([&] { c->OnDestroy(); });
            auto& list = c->gameObject_->components_;
            // The local `c` still holds a reference, so the component outlives its removal from
            // the list until this pass of the loop ends.
            std::erase_if(list, [&](auto& p) { return p == c; });
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& weak : objects) {
            auto o = weak.lock();
            if (!o || o->destroying_) continue;
            o->RunDestroyHooks();
            auto& list = o->siblings();
            // Removed from its siblings only after the hooks have run, so they still find the
            // object in its place.
            std::erase_if(list, [&](auto& p) { return p == o; });
        }
    }
}

void Engine::SendApplicationPause(bool paused) {
    ForEachActiveComponent([paused](Component& c) { SafeInvoke([&] { c.OnApplicationPause(paused); }); });
}

void Engine::SendApplicationQuit() {
    ForEachActiveComponent([](Component& c) { SafeInvoke([&] { c.OnApplicationQuit(); }); });
    Log::Flush();
}

void Engine::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

// Phase handlers and the reset hooks themselves are kept, so the systems registered with the
// engine work on after a reset.
void Engine::Reset() {
    SceneManager::Reset();
    tasks_.Clear();
    destroyObjects_.clear();
    destroyComponents_.clear();
    {
        std::lock_guard lock(postedMutex_);
        posted_.clear();
    }
    buildDepth_ = 0;
    quitRequested_ = false;
    Time::Reset();
    Device::Reset();
    for (auto& hook : ResetHooks()) hook();
    Log::ResetCallbacks();
}

}  // namespace engine
