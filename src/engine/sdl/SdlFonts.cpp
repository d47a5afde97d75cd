/*
 * Measures and draws text with SDL_ttf. Width, Metrics and Render all round the size with
 * PixelSize and fetch the font through Font, so measured and drawn text agree. Without a usable
 * font, measuring falls back to NullTextMeasurer and drawing yields nothing, so layout still gets
 * numbers.
 */
#include "engine/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {
// Beyond this many remembered widths the cache starts over rather than grow without bound.
constexpr std::size_t kMaxCachedWidths = 8192;

// The letter ends the number, so digits in the text cannot be mistaken for part of the size: "7"
// in bold at 16 pixels is "16b7".
std::string WidthKey(std::string_view utf8, int pixels, FontWeight weight) {
    std::string key = std::to_string(pixels);
    key += weight == FontWeight::Bold ? 'b' : 'r';
    key += utf8;
    return key;
}
}  // namespace

SdlFonts::SdlFonts(FontFiles files) : files_(std::move(files)) {
    if (TTF_Init() != 0) Debug::LogError(std::string("SDL_ttf did not start: ") + TTF_GetError());
}

SdlFonts::~SdlFonts() {
    // Fonts must be closed while SDL_ttf is still running; the map may also hold nulls from failed
    // openings.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

// Rounds to the nearest whole pixel but never below 1: 15.6 gives 16 and 0.2 gives 1.
int SdlFonts::PixelSize(float pixelSize) { return std::max(1, static_cast<int>(std::lround(pixelSize))); }

TTF_Font* SdlFonts::Font(int pixels, FontWeight weight) {
    auto key = std::make_pair(pixels, weight);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string& path = weight == FontWeight::Bold ? files_.bold : files_.regular;
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixels);
    // Reported once for all sizes and weights, or each new size would log again.
    if (!font && !reportedMissing_) {
        reportedMissing_ = true;
        Debug::LogError("Cannot open the font \"" + path + "\": " + (path.empty() ? "no font file found" : TTF_GetError()) +
                        "; text will not be drawn");
    }
    // A failure is stored as null too, so the file is not tried again for that size and weight.
    fonts_[key] = font;
    return font;
}

float SdlFonts::Width(std::string_view utf8, float pixelSize, FontWeight weight) {
    if (utf8.empty()) return 0;
    int pixels = PixelSize(pixelSize);
    std::string key = WidthKey(utf8, pixels, weight);
    auto it = widths_.find(key);
    if (it != widths_.end()) return it->second;
    TTF_Font* font = Font(pixels, weight);
    float width;
    int w = 0, h = 0;
    // The key ends with the run, so its tail is the run as a C string.
    if (font && TTF_SizeUTF8(font, key.c_str() + (key.size() - utf8.size()), &w, &h) == 0)
        width = static_cast<float>(w);
    else
        width = fallback_.Width(utf8, static_cast<float>(pixels), weight);
    // Clearing just before the insertion keeps the map within its limit; the dropped widths are
    // measured again when asked for.
    if (widths_.size() >= kMaxCachedWidths) widths_.clear();
    widths_.emplace(std::move(key), width);
    return width;
}

FontMetrics SdlFonts::Metrics(float pixelSize, FontWeight weight) {
    int pixels = PixelSize(pixelSize);
    TTF_Font* font = Font(pixels, weight);
    if (!font) return fallback_.Metrics(static_cast<float>(pixels), weight);
    // SDL_ttf gives the descent as a negative number below the baseline; here it is made positive.
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
            static_cast<float>(TTF_FontHeight(font)), static_cast<float>(TTF_FontLineSkip(font))};
}

// The surface is new on each call and the caller must free it.
SDL_Surface* SdlFonts::Render(std::string_view utf8, float pixelSize, FontWeight weight) {
    if (utf8.empty()) return nullptr;
    TTF_Font* font = Font(PixelSize(pixelSize), weight);
    if (!font) return nullptr;
    // A string_view need not end in a null character, which SDL_ttf needs, hence the copy.
    std::string text(utf8);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) Debug::LogWarning("Cannot draw the text \"" + text + "\": " + TTF_GetError());
    return surface;
}

}  // namespace engine
