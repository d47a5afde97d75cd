#pragma once

#include <functional>
#include <memory>

namespace platform {

// How the desktop stand-ins answer later: on the main thread, after some real time, unless the
// guard has gone by then (the stand-in that asked was destroyed).
class MainThreadTimer {
public:
    // A delay of 0 or less answers on the next frame.
    static void After(double seconds, std::weak_ptr<void> guard, std::function<void()> action);
    // After this frame's rendering; asked outside a frame, after the next one's.
    static void AtEndOfFrame(std::weak_ptr<void> guard, std::function<void()> action);
};

}  // namespace platform
