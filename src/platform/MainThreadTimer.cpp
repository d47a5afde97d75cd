#include "platform/MainThreadTimer.h"

#include "engine/Engine.h"
#include "engine/Task.h"

namespace platform {

namespace {
engine::Task Wait(double seconds, std::weak_ptr<void> guard, std::function<void()> action) {
    if (seconds > 0)
        co_await engine::WaitForSecondsRealtime{seconds};
    else
        co_await engine::WaitForNextFrame{};
    if (!guard.expired()) engine::Engine::SafeInvoke(action);
}

engine::Task WaitForFrameEnd(std::weak_ptr<void> guard, std::function<void()> action) {
    co_await engine::WaitForEndOfFrame{};
    if (!guard.expired()) engine::Engine::SafeInvoke(action);
}
}  // namespace

void MainThreadTimer::After(double seconds, std::weak_ptr<void> guard, std::function<void()> action) {
    engine::Engine::Get().tasks().Start(nullptr, Wait(seconds, std::move(guard), std::move(action)));
}

void MainThreadTimer::AtEndOfFrame(std::weak_ptr<void> guard, std::function<void()> action) {
    engine::Engine::Get().tasks().Start(nullptr, WaitForFrameEnd(std::move(guard), std::move(action)));
}

}  // namespace platform
