#pragma once

#include <string>

#include "engine/Renderer.h"

// Lays canvases out with a real renderer's font and draws nothing: a walk that only reads where
// texts land needs no pixels on every frame.
class MeasuringRenderer : public engine::Renderer {
public:
    explicit MeasuringRenderer(engine::Renderer& real) : real_(real) {}

    engine::TextMeasurer& Text() override { return real_.Text(); }
    int Width() const override { return real_.Width(); }
    int Height() const override { return real_.Height(); }
    void BeginFrame(engine::Color) override {}
    void FillRoundedRect(engine::Rect, float, engine::Color) override {}
    void StrokeRoundedRect(engine::Rect, float, float, engine::Color) override {}
    void DrawShadow(engine::Rect, float, float, engine::Color) override {}
    void DrawSprite(std::string_view, engine::Rect, engine::Color, float) override {}
    void DrawText(std::string_view, engine::Vector2, float, engine::FontWeight, engine::Color) override {}
    void PushClip(engine::Rect) override {}
    void PopClip() override {}
    engine::PixelImage ReadPixels() override { return {}; }
    bool SavePng(const std::string&) override { return false; }

private:
    engine::Renderer& real_;
};
