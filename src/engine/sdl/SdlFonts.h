#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/FrontEnd.h"
#include "engine/Renderer.h"

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

// Text through SDL_ttf: one open font per weight and whole pixel size, and the widths of runs
// already measured, since the canvas measures the same runs every layout pass.
class SdlFonts : public TextMeasurer {
public:
    explicit SdlFonts(FontFiles files);
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    float Width(std::string_view utf8, float pixelSize, FontWeight weight) override;
    FontMetrics Metrics(float pixelSize, FontWeight weight) override;

    // The run in white on transparent, Metrics().height tall; null for an empty run or a missing font.
    SDL_Surface* Render(std::string_view utf8, float pixelSize, FontWeight weight);
    static int PixelSize(float pixelSize);

private:
    _TTF_Font* Font(int pixels, FontWeight weight);

    FontFiles files_;
    std::map<std::pair<int, FontWeight>, _TTF_Font*> fonts_;
    std::unordered_map<std::string, float> widths_;
    bool reportedMissing_ = false;
    NullTextMeasurer fallback_;
};

}  // namespace engine
