#pragma once

#include <memory>
#include <string>

#include "engine/FrontEnd.h"

namespace engine {

struct WindowSettings {
    int width = 540;
    int height = 960;
    std::string title = "Equagrid";
    FontFiles fonts = FontFiles::System();
    // Skips the hardware renderer.
    bool software = false;
};

// A resizable window with a hardware renderer, or the software one when no hardware renderer opens.
// Null (and logged) when no window opens at all.
std::unique_ptr<FrontEnd> CreateWindowFrontEnd(const WindowSettings& settings = {});

// No window: the software renderer draws into a surface of this size, for screenshots and tests on
// machines without a display. It never reports events.
std::unique_ptr<FrontEnd> CreateHeadlessFrontEnd(int width, int height, FontFiles fonts = FontFiles::System());

}  // namespace engine
