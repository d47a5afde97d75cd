/*
 * Turns callbacks into coroutines that run on the module's single object: after a delay, once a
 * condition holds, one per frame, or as a sequence of steps. A sequence's state is shared by its
 * coroutine, which starts the steps and advances, and by the list of running sequences, through
 * which OnActionEnded flags the current step of the newest one. The coroutine polls these flags,
 * takes itself off the list at the end and fires the success callback. The remaining functions are
 * small helpers for elapsed time, clip lengths, chance and object ids.
 */
#include "core/UtilityTool.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/Random.h"
#include "engine/StackTrace.h"

namespace {
// Both functions are taken by value, so the coroutine's frame owns them after the caller has
// returned.
engine::Task WaitThenCall(std::function<bool()> predicate, UtilityTool::Action action) {
    co_await engine::WaitUntil{std::move(predicate)};
    if (action) action();
}

engine::Task CallOnePerFrame(std::vector<UtilityTool::Action> actions) {
    for (UtilityTool::Action& action : actions) {
        co_await engine::WaitForNextFrame{};
        if (action) action();
    }
}
}  // namespace

UtilityTool::Action UtilityTool::OnActionEnded = [] { MarkCurrentActionEnded(); };

void UtilityTool::Init() {
    hardStackTrace.clear();
    MarkAsInitialized();
}

engine::Task UtilityTool::Delay(double seconds, Action action) {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (action)
        action();
    else
        engine::Debug::Log("A delayed action was empty:\n" + engine::CaptureStackTrace());
}

engine::TaskHandle UtilityTool::RunWithDelay(float delay, Action action) {
    if (!Exists()) return {};
    return Instance().StartCoroutine(Instance().Delay(delay == 0 ? 1.0 : delay, std::move(action)));
}

engine::TaskHandle UtilityTool::RunWithDelay(Action action) {
    // Taken now, while the requester is still on the call stack; when the delay ends it no longer
    // is.
    std::string trace = engine::CaptureStackTrace();
    engine::TaskHandle task = RunWithDelay(0, std::move(action));
    if (task) Instance().hardStackTrace[task.State().lock().get()] = std::move(trace);
    return task;
}

void UtilityTool::StopRunWithDelay(const engine::TaskHandle& task) {
    if (Exists()) Instance().StopCoroutine(task);
}

void UtilityTool::RunAfterConditionExecuted(std::function<bool()> predicate, Action action) {
    Instance().StartCoroutine(WaitThenCall(std::move(predicate), std::move(action)));
}

void UtilityTool::RunQueue(std::vector<Action> actions) { Instance().StartCoroutine(CallOnePerFrame(std::move(actions))); }

void UtilityTool::TryRunActionSequence(std::vector<Action> actions) {
    if (actions.empty()) {
        engine::Debug::LogError("An action sequence needs at least one step");
        return;
    }
    UtilityTool& tool = Instance();
    auto sequence = std::make_shared<ActionSequence>();
    sequence->isActionEnded.assign(actions.size(), false);
    // Listed before the coroutine starts, because the first step may report its end at once and
    // the report goes to the last entry.
    tool.sequences.push_back(sequence);
    tool.StartCoroutine(tool.Sequence(std::move(sequence), std::move(actions)));
}

// Advancing and starting the next step take separate checks. If step 0 has ended by one check, the
// index moves to 1 there, and step 1 is called at the check 0.5 s later. Steps must be callable:
// unlike in the queue, an empty one is not skipped.
engine::Task UtilityTool::Sequence(std::shared_ptr<ActionSequence> sequence, std::vector<Action> actions) {
    bool running = true;
    actions[0]();
    while (!sequence->AllEnded()) {
        co_await engine::WaitForSeconds{0.5};
        if (sequence->isActionEnded[sequence->currentAction]) {
            ++sequence->currentAction;
            running = false;
        } else if (running) {
            co_await engine::WaitForNextFrame{};
        } else {
            actions[sequence->currentAction]();
            running = true;
        }
    }
    // Removed by identity, since newer sequences may stand behind this one in the list.
    std::erase(sequences, sequence);
    // The exchange empties the callback before calling it, so it fires once and may itself set a
    // callback for a later sequence.
    if (Action succeeded = std::exchange(OnSequenceRunningSucceeded, nullptr)) succeeded();
}

bool UtilityTool::ActionSequence::AllEnded() const {
    return std::all_of(isActionEnded.begin(), isActionEnded.end(), [](bool ended) { return ended; });
}

void UtilityTool::MarkCurrentActionEnded() {
    if (!Exists() || Instance().sequences.empty()) return;
    ActionSequence& newest = *Instance().sequences.back();
    if (newest.currentAction < static_cast<int>(newest.isActionEnded.size())) newest.isActionEnded[newest.currentAction] = true;
}

bool UtilityTool::Check() {
    const auto& running = Instance().sequences;
    return running.empty() || running.back()->AllEnded();
}

double UtilityTool::GetSecSince(engine::DateTime dateTime) {
    // Now is local time, so a UTC value is converted first; otherwise the result would be off by
    // the zone's offset. The device clock is used even when ServerTime has a fixed date.
    if (dateTime.Kind() == engine::DateTimeKind::Utc) dateTime = dateTime.ToLocalTime();
    return engine::DateTime::Now().SecondsSince(dateTime);
}

float UtilityTool::GetAnimationLength(const std::string& animator, const std::string& name) {
    for (const Animator& entry : Instance().animators) {
        if (entry.name != animator) continue;
        for (const Animator::Clip& clip : entry.clips)
            if (clip.name == name) return clip.length;
    }
    throw std::runtime_error("Unknown animation name");
}

bool UtilityTool::CheckProbablyUseToHundredPercent(float percentUse) {
    if (percentUse <= 0) return false;
    // A tiny share would overflow the draw's range.
    double n = std::min(100.0 / percentUse, static_cast<double>(INT32_MAX));
    // The cast drops the fraction, which makes the chance approximate: 25 gives 4, but 30 gives
    // 3.33 and so 3, and 60 gives 1.67 and so 1.
    return engine::Random::Range(0, static_cast<int32_t>(n)) == 0;
}

// A childless "Cell" at index 4 under "Row", which is at index 2 and has 9 children, gets
// "CellRow2_90_4". The id changes when the object or its parent is renamed or reordered, or gains
// or loses children.
std::string UtilityTool::GetId(const engine::GameObject& gameObject) {
    std::string id = gameObject.name();
    if (const engine::GameObject* parent = gameObject.parent())
        id += parent->name() + std::to_string(parent->GetSiblingIndex()) + "_" + std::to_string(parent->childCount());
    return id + std::to_string(gameObject.childCount()) + "_" + std::to_string(gameObject.GetSiblingIndex());
}
