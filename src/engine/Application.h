#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {

// Facts about the running application and the device.
class Application {
public:
    // The folder for the player's files: $XDG_DATA_HOME/equagrid (~/.local/share/equagrid), unless
    // --data-dir set another. Created on first use.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static int refreshRate() { return refreshRate_; }
    static void SetRefreshRate(int hz) { refreshRate_ = hz; }
    // The part of the screen, in pixels, that no notch or bar covers.
    static Rect safeArea() { return safeArea_; }
    static void SetSafeArea(Rect r) { safeArea_ = r; }
    static Vector2 screenSize() { return screenSize_; }
    static void SetScreenSize(Vector2 s) { screenSize_ = s; }
    static const char* identifier() { return "com.travent.equagrid"; }
    static bool isHeadless() { return headless_; }
    static void SetHeadless(bool h) { headless_ = h; }

    static void Reset();

private:
    static inline int targetFrameRate_ = -1;
    static inline int refreshRate_ = 60;
    static inline Rect safeArea_{0, 0, 540, 960};
    static inline Vector2 screenSize_{540, 960};
    static inline bool headless_ = true;
};

}  // namespace engine
