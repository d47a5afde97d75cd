#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Animator.h"
#include "core/Module.h"
#include "engine/DateTime.h"
#include "engine/Task.h"

// Runs actions later on its own long-lived object, so they outlive the scene that asked for them.
class UtilityTool : public TraventCore::ModuleInstance<UtilityTool> {
public:
    using Action = std::function<void()>;

    explicit UtilityTool(std::vector<Animator> animators = {}) : animators(std::move(animators)) {}

    void Init() override;

    // Waits `delay` seconds of real time (exactly 0 waits 1 s), then calls `action`. Without the
    // module object nothing runs and the handle is empty.
    static engine::TaskHandle RunWithDelay(float delay, Action action);
    // The same after 1 s, keeping the requester's stack trace.
    static engine::TaskHandle RunWithDelay(Action action);
    static void StopRunWithDelay(const engine::TaskHandle& task);
    // Tests the predicate once a frame; calls `action` (if any) once it holds.
    static void RunAfterConditionExecuted(std::function<bool()> predicate, Action action);
    // One action a frame, the first on the next frame.
    static void RunQueue(std::vector<Action> actions);
    // Steps that report their end through OnActionEnded, checked every 0.5 s of game time. A
    // sequence started while another runs has its own steps; ends are reported to the newest one.
    static void TryRunActionSequence(std::vector<Action> actions);
    // Whether every step of the newest running sequence has ended (true when none runs).
    static bool Check();

    static double GetSecSince(engine::DateTime dateTime);
    // Throws std::runtime_error "Unknown animation name" when the animator has no clip of that name.
    static float GetAnimationLength(const std::string& animator, const std::string& name);
    // False for 0 (and below); else true with a chance of about percentUse percent (global generator).
    static bool CheckProbablyUseToHundredPercent(float percentUse);
    static std::string GetId(const engine::GameObject& gameObject);

    static Action OnActionEnded;
    static inline Action OnSequenceRunningSucceeded;

private:
    struct ActionSequence {
        std::vector<bool> isActionEnded;  // one flag per step
        int currentAction = 0;
        bool AllEnded() const;
    };

    static void MarkCurrentActionEnded();
    engine::Task Delay(double seconds, Action action);
    engine::Task Sequence(std::shared_ptr<ActionSequence> sequence, std::vector<Action> actions);

    // Stack traces of the one-argument requests, by the request's task.
    std::unordered_map<const void*, std::string> hardStackTrace;
    // The running sequences, oldest first.
    std::vector<std::shared_ptr<ActionSequence>> sequences;
    std::vector<Animator> animators;
};
