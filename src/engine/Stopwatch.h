/*
 * Adds up the time between Start and Stop pairs, using the steady clock so that changes to the
 * system time do not matter.
 */
#pragma once

#include <chrono>

namespace engine {

// Measures elapsed wall-clock time.
class Stopwatch {
public:
    void Start() {
        begin_ = std::chrono::steady_clock::now();
        running_ = true;
    }
    void Stop() {
        if (!running_) return;
        // Spans accumulate: 2 s and then 3 s give 5 s.
        elapsed_ += std::chrono::steady_clock::now() - begin_;
        running_ = false;
    }
    double ElapsedSeconds() const {
        auto total = elapsed_;
        // Includes the span still running without ending it.
        if (running_) total += std::chrono::steady_clock::now() - begin_;
        return std::chrono::duration<double>(total).count();
    }

private:
    std::chrono::steady_clock::time_point begin_{};
    std::chrono::steady_clock::duration elapsed_{};
    bool running_ = false;
};

}  // namespace engine
