#pragma once

#include <string>
#include <vector>

#include "engine/InputEvents.h"
#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

// Regular and bold font files with Latin, Cyrillic and the operator signs.
struct FontFiles {
    std::string regular;
    std::string bold;
    // DejaVu Sans from the usual system folders; empty paths when none is found.
    static FontFiles System();
};

// The window (or the headless target) as the frame loop and the canvas see it.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<InputEvent>& events) = 0;
    virtual Renderer& GetRenderer() = 0;
    // The drawable size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The part of the drawable area no system bar or notch covers, in pixels.
    virtual Rect SafeArea() const = 0;
    // Frames per second of the display (60 when unknown).
    virtual int RefreshRate() const = 0;
    // Shows the frame drawn since Renderer::BeginFrame.
    virtual void Present() = 0;
    // Sleeps until the next frame is due at `framesPerSecond` (the display rate when 0 or less);
    // never sleeps when headless, where the driver steps time.
    virtual void WaitForNextFrame(int framesPerSecond) = 0;
    // Text input (the on-screen keyboard on a phone) for a focused text field.
    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;
};

}  // namespace engine
