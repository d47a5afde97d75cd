/*
 * Holds posted callbacks under a mutex and runs them in posting order on the draining thread.
 */
#include "platform/CallbackQueue.h"

#include <exception>
#include <utility>

#include "engine/Log.h"

namespace platform {

void CallbackQueue::Post(std::function<void()> callback) {
    std::lock_guard lock(mutex);
    callbacks.push_back(std::move(callback));
}

int CallbackQueue::Drain() {
    std::deque<std::function<void()>> due;
    {
        std::lock_guard lock(mutex);
        // The swap lets callbacks run without the lock, so one that calls Post does not deadlock.
        due.swap(callbacks);
    }
    for (auto& callback : due) {
        try {
            callback();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
    }
    return static_cast<int>(due.size());
}

}  // namespace platform
