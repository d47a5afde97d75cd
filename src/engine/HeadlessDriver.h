#pragma once

#include <optional>

namespace engine {

// Steps frames with a fixed delta by which both game time and real time advance, so a test can
// run minutes of play in milliseconds and every real-time wait still ends.
class HeadlessDriver {
public:
    explicit HeadlessDriver(double step = 1.0 / 60.0) : step_(step) {}

    double step() const { return step_; }
    void Frames(int count);
    // Enough frames for the given span of real time to pass.
    void Seconds(double seconds);
    // The frames Seconds runs; nothing for a span that is negative, not a number, or more frames than
    // an int counts.
    std::optional<int> FramesFor(double seconds) const;

private:
    double step_;
};

}  // namespace engine
