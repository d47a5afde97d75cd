#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Component;
class TaskState;

// What a frame-stepped task can wait for.
struct WaitForSeconds { double seconds; };          // game time, scaled
struct WaitForSecondsRealtime { double seconds; };  // real time, unscaled
struct WaitUntil { std::function<bool()> condition; };  // first tested on the next frame
struct WaitForEndOfFrame {};                         // after this frame's rendering
struct WaitForNextFrame {};                          // the next frame's task step

// A frame-stepped task: a coroutine started with Component::StartCoroutine. It runs at once up to
// its first wait; it ends when it returns, when stopped, or when its owner is destroyed.
class Task {
public:
    struct promise_type;
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }
    CoroutineHandle Release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Task(CoroutineHandle h) : handle_(h) {}
    CoroutineHandle handle_;
};

struct Task::promise_type {
    enum class Wait { None, GameTime, RealTime, Condition, EndOfFrame, NextFrame, Child };

    Wait wait = Wait::None;
    double until = 0;
    long long frame = 0;
    std::function<bool()> condition;
    std::weak_ptr<TaskState> child;
    TaskState* self = nullptr;
    std::exception_ptr error;

    Task get_return_object() { return Task(CoroutineHandle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct Suspend {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    Suspend await_transform(WaitForSeconds w);
    Suspend await_transform(WaitForSecondsRealtime w);
    Suspend await_transform(WaitUntil w);
    Suspend await_transform(WaitForEndOfFrame);
    Suspend await_transform(WaitForNextFrame);

    // Awaiting another task runs it as a child under the same owner until it ends.
    struct ChildAwait {
        bool finished;
        bool await_ready() const noexcept { return finished; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    ChildAwait await_transform(Task child);
};

class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    std::weak_ptr<TaskState> State() const { return state_; }

private:
    std::weak_ptr<TaskState> state_;
};

// Runs every task of the engine; one per engine.
class TaskScheduler {
public:
    TaskHandle Start(Component* owner, Task task);
    void Stop(const TaskHandle& handle);
    void StopAllOf(const Component* owner);
    // The frame's task step: resumes every task whose wait is over (not end-of-frame waits).
    void ResumeDue();
    void ResumeEndOfFrame();
    void Clear();
    size_t Count() const { return tasks_.size(); }

private:
    friend struct Task::promise_type;
    void Step(const std::shared_ptr<TaskState>& state);
    bool IsDue(TaskState& state);
    void Prune();
    std::vector<std::shared_ptr<TaskState>> tasks_;
};

}  // namespace engine
