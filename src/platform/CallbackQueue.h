#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace platform {

// Hands work from a platform worker thread to the main thread: any thread posts, the main thread
// runs what was posted when the frame loop drains it.
class CallbackQueue {
public:
    void Post(std::function<void()> callback);
    // Runs the callbacks posted before the call, in order; one that throws is logged and the rest
    // still run. Callbacks posted while draining wait for the next drain. Returns how many ran.
    int Drain();

private:
    std::mutex mutex;
    std::deque<std::function<void()>> callbacks;
};

}  // namespace platform
