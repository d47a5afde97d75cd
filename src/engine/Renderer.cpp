/*
 * Stands in for a real renderer where no screen exists, estimating text size from fixed ratios.
 */
#include "engine/Renderer.h"

#include "engine/Log.h"

namespace engine {

namespace {
// DejaVu Sans: the average advance of Latin text and the font's vertical metrics, per pixel of size.
constexpr float kRegularAdvance = 0.55f;
constexpr float kBoldAdvance = 0.62f;
constexpr float kAscent = 0.93f;
constexpr float kDescent = 0.24f;
constexpr float kLineHeight = 1.17f;

// Counts the bytes that do not continue a UTF-8 sequence, so a two-byte letter counts once.
int CountCodePoints(std::string_view utf8) {
    int count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}
}  // namespace

float NullTextMeasurer::Width(std::string_view utf8, float pixelSize, FontWeight weight) {
    // Four regular characters at size 10 measure 4 * 10 * 0.55 = 22 pixels.
    return static_cast<float>(CountCodePoints(utf8)) * pixelSize *
           (weight == FontWeight::Bold ? kBoldAdvance : kRegularAdvance);
}

FontMetrics NullTextMeasurer::Metrics(float pixelSize, FontWeight) {
    // At size 100 this gives 93, 24, 117 and 117.
    return {kAscent * pixelSize, kDescent * pixelSize, (kAscent + kDescent) * pixelSize, kLineHeight * pixelSize};
}

bool NullRenderer::SavePng(const std::string& path) {
    Debug::LogError("Cannot save a screenshot to " + path + ": this renderer draws nothing");
    return false;
}

}  // namespace engine
