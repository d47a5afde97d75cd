#pragma once

#include "engine/Renderer.h"

// Lays canvases out with a real renderer's font and draws nothing: a walk that only reads where
// texts land needs no pixels on every frame.
class MeasuringRenderer : public engine::NullRenderer {
public:
    explicit MeasuringRenderer(engine::Renderer& real) : engine::NullRenderer(real.Width(), real.Height()), real_(real) {}

    engine::TextMeasurer& Text() override { return real_.Text(); }

private:
    engine::Renderer& real_;
};
