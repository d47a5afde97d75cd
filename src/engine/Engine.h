#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/Task.h"

namespace engine {

class Component;
class GameObject;

// The frame loop's hook points for the systems above the core (UI input, tweens, overlap, drawing).
enum class FramePhase { Input, Tweens, Overlap, Render };

// One frame, in this order: pointer and key input, work posted from other threads, per-frame
// callbacks (Start before the first Update), resumed tasks, tweens, overlap events, rendering,
// end-of-frame waits, deferred destruction, scene switches.
class Engine {
public:
    static Engine& Get();

    void RunFrame(double realDeltaSeconds);
    TaskScheduler& tasks() { return tasks_; }

    int AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    void RemovePhaseHandler(int id);

    // Thread-safe: runs the action on the main thread at the start of the next frame.
    void Post(std::function<void()> action);

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Drops every scene, object, task and queued action, resets the clocks and runs the reset hooks
    // of the static registries; tests start from a clean engine.
    void Reset();
    static void AddResetHook(std::function<void()> hook);

    // Runs a lifecycle call; an exception is logged at Exception level and ends only that call.
    static void SafeInvoke(const std::function<void()>& call);

    // Inside Instantiate and scene builds components wake only when the whole tree is ready.
    bool IsBuilding() const { return buildDepth_ > 0; }

private:
    friend class GameObject;
    friend class SceneManager;

    Engine() = default;
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void ApplyDestroys();
    void UpdateComponents();
    void ForEachActiveComponent(const std::function<void(Component&)>& call);

    TaskScheduler tasks_;
    // How many components the last walk listed, so the next one lists without regrowing.
    size_t lastActiveCount_ = 0;
    struct PhaseHandler {
        int id;
        FramePhase phase;
        std::function<void()> handler;
    };
    std::vector<PhaseHandler> phaseHandlers_;
    int nextHandlerId_ = 1;
    std::vector<std::weak_ptr<GameObject>> destroyObjects_;
    std::vector<std::weak_ptr<Component>> destroyComponents_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    int buildDepth_ = 0;
    bool quitRequested_ = false;
};

}  // namespace engine
