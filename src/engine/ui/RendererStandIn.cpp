// Stand-in definitions for the drawing interface until the front-end branch is merged.
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
// Fractions of the pixel size, so widths and line metrics grow with the font and need no font
// file.
constexpr float kRegularAdvance = 0.55f;
constexpr float kBoldAdvance = 0.62f;
constexpr float kAscent = 0.93f;
constexpr float kDescent = 0.24f;
constexpr float kLineHeight = 1.17f;

// Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte letter counts
// once.
int CountCodePoints(std::string_view utf8) {
    int count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}
}  // namespace

// Gives each code point the same advance: five characters at 20 pixels are 55 wide, or 62 in bold.
float NullTextMeasurer::Width(std::string_view utf8, float pixelSize, FontWeight weight) {
    return static_cast<float>(CountCodePoints(utf8)) * pixelSize *
           (weight == FontWeight::Bold ? kBoldAdvance : kRegularAdvance);
}

FontMetrics NullTextMeasurer::Metrics(float pixelSize, FontWeight) {
    return {kAscent * pixelSize, kDescent * pixelSize, (kAscent + kDescent) * pixelSize, kLineHeight * pixelSize};
}

bool NullRenderer::SavePng(const std::string& path) {
    Debug::LogError("Cannot save a screenshot to " + path + ": this renderer draws nothing");
    return false;
}

// Adding an id again replaces its image under a new revision number.
void SpriteRegistry::Add(const std::string& id, PixelImage image) { sprites_[id] = Sprite{std::move(image), nextRevision_++}; }

const Sprite* SpriteRegistry::Find(std::string_view id) const {
    auto it = sprites_.find(id);
    return it != sprites_.end() ? &it->second : nullptr;
}

}  // namespace engine
