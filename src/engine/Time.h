#pragma once

namespace engine {

// The frame clock. Game time advances by the real delta times the time scale; real time is
// unscaled. The frame loop advances both; a headless driver advances them by a fixed step.
class Time {
public:
    static double time() { return time_; }
    static double deltaTime() { return deltaTime_; }
    static double unscaledTime() { return unscaledTime_; }
    static double unscaledDeltaTime() { return unscaledDeltaTime_; }
    static double realtimeSinceStartup() { return unscaledTime_; }
    static double timeScale() { return timeScale_; }
    static void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static long long frameCount() { return frameCount_; }

private:
    friend class Engine;
    static void Advance(double realDelta);
    static void Reset();

    static inline double time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0;
    static inline double timeScale_ = 1;
    static inline long long frameCount_ = 0;
};

}  // namespace engine
