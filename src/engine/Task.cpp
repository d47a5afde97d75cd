/*
 * Runs coroutines in steps on behalf of components. Start runs a task at once up to its first
 * wait; each wait is recorded in the promise, and later ResumeDue or ResumeEndOfFrame resumes the
 * tasks whose wait is over. The scheduler's list holds the shared states, while handles refer to
 * them weakly. Ending a task destroys its coroutine, except while it is executing, when Step does
 * so after control comes back.
 */
#include "engine/Task.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

class TaskState {
public:
    Task::CoroutineHandle coroutine;
    Handle<Component> owner;
    // The owner's address, used only for comparison. Non-null with an empty owner handle means the
    // owner is gone, whereas null means the task was started without one.
    const Component* ownerId = nullptr;
    TaskScheduler* scheduler = nullptr;
    bool running = false;
    bool stopped = false;
    bool finished = false;

    ~TaskState() {
        if (coroutine) coroutine.destroy();
    }
    // A running coroutine must not be destroyed, so a task that stops itself is only marked here;
    // Step calls End again once resume returns.
    void End() {
        finished = true;
        if (coroutine && !running) {
            coroutine.destroy();
            coroutine = nullptr;
        }
    }
};

bool TaskHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
}

using Promise = Task::promise_type;

Promise::Suspend Promise::await_transform(WaitForSeconds w) {
    wait = Wait::GameTime;
    until = Time::time() + w.seconds;
    frame = Time::frameCount();
    return {};
}

Promise::Suspend Promise::await_transform(WaitForSecondsRealtime w) {
    wait = Wait::RealTime;
    until = Time::realtimeSinceStartup() + w.seconds;
    frame = Time::frameCount();
    return {};
}

Promise::Suspend Promise::await_transform(WaitUntil w) {
    wait = Wait::Condition;
    condition = std::move(w.condition);
    // Kept so that the condition is first tested in a later frame, even if it already holds.
    frame = Time::frameCount();
    return {};
}

Promise::Suspend Promise::await_transform(WaitForEndOfFrame) {
    wait = Wait::EndOfFrame;
    return {};
}

Promise::Suspend Promise::await_transform(WaitForNextFrame) {
    wait = Wait::NextFrame;
    frame = Time::frameCount();
    return {};
}

Promise::ChildAwait Promise::await_transform(Task child) {
    // The child gets the parent's owner and runs its first step right here. If it ends in that
    // step, there is nothing to wait for.
    TaskHandle h = self->scheduler->Start(self->owner.Get(), std::move(child));
    if (!h.IsRunning()) return {true};
    wait = Wait::Child;
    this->child = h.State();
    return {false};
}

TaskHandle TaskScheduler::Start(Component* owner, Task task) {
    auto state = std::make_shared<TaskState>();
    state->coroutine = task.Release();
    state->owner = Handle<Component>(owner);
    state->ownerId = owner;
    state->scheduler = this;
    state->coroutine.promise().self = state.get();
    tasks_.push_back(state);
    Step(state);
    return TaskHandle(state);
}

void TaskScheduler::Step(const std::shared_ptr<TaskState>& state) {
    auto& promise = state->coroutine.promise();
    promise.wait = Promise::Wait::None;
    state->running = true;
    state->coroutine.resume();
    state->running = false;
    if (state->coroutine.done()) {
        // The error is read before End destroys the frame that holds the promise. It is logged
        // here and not passed on to a waiting parent, which simply continues.
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            } catch (...) {
                Debug::LogException("A task ended with an unknown exception");
            }
        }
        state->End();
    } else if (state->stopped) {
        state->End();
    }
}

bool TaskScheduler::IsDue(TaskState& state) {
    auto& p = state.coroutine.promise();
    switch (p.wait) {
        case Promise::Wait::None: return true;
        // The tolerance keeps rounding from costing a frame: for a wait of 0.5 s begun at 10, a
        // clock of 10.4999999999 is already due.
        case Promise::Wait::GameTime: return Time::time() >= p.until - 1e-9;
        case Promise::Wait::RealTime: return Time::realtimeSinceStartup() >= p.until - 1e-9;
        case Promise::Wait::NextFrame: return Time::frameCount() > p.frame;
        case Promise::Wait::EndOfFrame: return false;
        case Promise::Wait::Child: {
            auto c = p.child.lock();
            // A stopped or failed child counts as finished too.
            return !c || c->finished;
        }
        case Promise::Wait::Condition:
            if (Time::frameCount() <= p.frame) return false;
            return p.condition ? p.condition() : true;
    }
    return false;
}

void TaskScheduler::ResumeDue() {
    // A copy, since a step can start tasks and grow tasks_; those get their next turn in a later
    // pass.
    auto snapshot = tasks_;
    for (auto& state : snapshot) {
        if (state->finished) continue;
        if (state->ownerId && !state->owner) {  // the owner was destroyed
            state->End();
            continue;
        }
        bool due = false;
        try {
            due = IsDue(*state);
        } catch (const std::exception& e) {
            Debug::LogException(e);
            state->End();
            continue;
        }
        if (due) Step(state);
    }
    Prune();
}

void TaskScheduler::ResumeEndOfFrame() {
    auto snapshot = tasks_;
    for (auto& state : snapshot) {
        // The finished flag is tested first because End may have cleared the coroutine handle.
        if (state->finished || state->coroutine.promise().wait != Promise::Wait::EndOfFrame) continue;
        if (state->ownerId && !state->owner) {
            state->End();
            continue;
        }
        Step(state);
    }
    Prune();
}

void TaskScheduler::Stop(const TaskHandle& handle) {
    auto s = handle.State().lock();
    if (!s || s->finished) return;
    s->stopped = true;
    s->End();
}

void TaskScheduler::StopAllOf(const Component* owner) {
    for (auto& s : tasks_)
        if (s->ownerId == owner && !s->finished) {
            s->stopped = true;
            s->End();
        }
}

void TaskScheduler::Prune() {
    std::erase_if(tasks_, [](const std::shared_ptr<TaskState>& s) { return s->finished && !s->running; });
}

void TaskScheduler::Clear() {
    auto all = std::move(tasks_);
    tasks_.clear();
    // The flag makes Step end a task that is executing now, once it suspends; otherwise a
    // coroutine goes with the last reference to its state, through ~TaskState.
    for (auto& s : all) s->stopped = true;
    all.clear();
}

}  // namespace engine
