#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/PixelImage.h"
#include "engine/SpriteRegistry.h"

namespace engine {

enum class FontWeight { Regular, Bold };

// Vertical metrics of a font at a pixel size; a single line's box is `height` tall with the
// baseline `ascent` below its top, and lines of a paragraph are `lineHeight` apart.
struct FontMetrics {
    float ascent = 0;
    float descent = 0;
    float height = 0;
    float lineHeight = 0;
};

// What the canvas lays text out with: it wraps, aligns and parses rich text itself by measuring runs.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Advance width in pixels of one run without line breaks.
    virtual float Width(std::string_view utf8, float pixelSize, FontWeight weight) = 0;
    virtual FontMetrics Metrics(float pixelSize, FontWeight weight) = 0;
};

// Draws one frame in window pixels (origin top left, y down). Rectangles are snapped to whole pixels;
// colours are straight alpha. Nothing drawn between BeginFrame calls outlives the frame.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual TextMeasurer& Text() = 0;
    // The sprites DrawSprite finds by id; it starts with every built-in icon.
    SpriteRegistry& Sprites() { return sprites_; }

    // Width and height of the target in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void BeginFrame(Color clear) = 0;
    // A radius larger than half the shorter side is clamped to it (a pill).
    virtual void FillRoundedRect(Rect rect, float radius, Color color) = 0;
    // The outline lies inside the rectangle.
    virtual void StrokeRoundedRect(Rect rect, float radius, float thickness, Color color) = 0;
    // A soft shadow of the rounded rectangle, fading out over `softness` pixels on each side of its edge.
    virtual void DrawShadow(Rect rect, float radius, float softness, Color color) = 0;
    // The sprite stretched into `rect`, its colours multiplied by `tint`, turned clockwise about the
    // rectangle's centre. An unknown id draws nothing (and is logged once).
    virtual void DrawSprite(std::string_view id, Rect rect, Color tint, float rotationDegrees = 0) = 0;
    // One line of text whose line box (Metrics().height tall) starts at `topLeft`.
    virtual void DrawText(std::string_view utf8, Vector2 topLeft, float pixelSize, FontWeight weight, Color color) = 0;
    // Clips intersect with the ones already pushed.
    virtual void PushClip(Rect rect) = 0;
    virtual void PopClip() = 0;

    // What has been drawn so far this frame.
    virtual PixelImage ReadPixels() = 0;
    // False (and logged) when the file cannot be written.
    virtual bool SavePng(const std::string& path) = 0;

private:
    SpriteRegistry sprites_;
};

// Measures every character as a fixed fraction of the size (close to DejaVu Sans) and draws nothing:
// for tests and tools that lay out a canvas without a screen.
class NullTextMeasurer : public TextMeasurer {
public:
    float Width(std::string_view utf8, float pixelSize, FontWeight weight) override;
    FontMetrics Metrics(float pixelSize, FontWeight weight) override;
};

class NullRenderer : public Renderer {
public:
    NullRenderer(int width = 1080, int height = 1920) : width_(width), height_(height) {}
    TextMeasurer& Text() override { return text_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void BeginFrame(Color) override {}
    void FillRoundedRect(Rect, float, Color) override {}
    void StrokeRoundedRect(Rect, float, float, Color) override {}
    void DrawShadow(Rect, float, float, Color) override {}
    void DrawSprite(std::string_view, Rect, Color, float) override {}
    void DrawText(std::string_view, Vector2, float, FontWeight, Color) override {}
    void PushClip(Rect) override {}
    void PopClip() override {}
    PixelImage ReadPixels() override { return {}; }
    bool SavePng(const std::string& path) override;

private:
    int width_, height_;
    NullTextMeasurer text_;
};

}  // namespace engine
