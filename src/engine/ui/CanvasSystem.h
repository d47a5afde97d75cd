#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

class Canvas;
class GameObject;
class Renderer;
class TextMeasurer;

// Draws every canvas of the loaded scenes once a frame, in the render phase: lays each one out,
// then draws it through the current renderer. Until a front end sets one, a renderer that draws
// nothing (sized to the screen) stands in, so the canvas can be laid out and hit-tested headless.
class CanvasSystem {
public:
    // Registers the render pass and the pointer input with the frame loop; idempotent.
    static void EnsureInstalled();

    // The top-level canvases of the loaded scenes in drawing order (the topmost last); the
    // objects kept alive across loads draw over the scenes.
    static std::vector<Canvas*> Canvases();

    static Renderer& renderer();
    // Not owned; null returns to the stand-in. The owner keeps Application::screenSize in step.
    static void SetRenderer(Renderer* renderer);
    static TextMeasurer& textMeasurer();
    static void SetClearColor(Color color);

    // Layout and drawing of one frame; the render phase calls it.
    static void RenderFrame();
    // Layout only, for code that reads positions before the frame is drawn.
    static void LayoutAll();
};

}  // namespace engine
