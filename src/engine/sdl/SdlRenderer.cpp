/*
 * Draws rounded shapes, shadows, sprites and text through an SDL_Renderer, building textures on
 * first use and reusing them in later frames. BeginFrame starts a frame: it advances the frame
 * counter that ages the text and whole-shape caches, and resets the clip stack. Drawing calls
 * first give up if the current clip is empty, then snap most coordinates to whole pixels. Rounded
 * shapes come from a white mask computed from a distance function, which is either stretched as a
 * nine-slice and tinted, or baked with its colour into one texture on a software target. Sprites
 * are drawn from a chain of halved copies, text from one texture per size, weight and string.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/ShapeDistance.h"
#include "engine/sdl/SdlImage.h"

namespace engine {

namespace {
// Text and whole-shape textures not drawn for this many frames are dropped.
constexpr std::uint64_t kKeepFrames = 120;
// Shapes up to this many pixels are cached whole on a software target. The software renderer blends
// stretched and tinted copies slowly, and a nine-slice makes eight of them; an untinted copy of the same
// size as its texture is a fast blit.
constexpr int kWholeShapeMaxPixels = 160 * 160;
// Sprites are not reduced below this size.
constexpr int kSmallestSpriteLevel = 16;

// Out-of-range input is clamped first, then rounded to the nearest step: 0.5 gives 128, 1.7 gives
// 255.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

int Round(float value) { return static_cast<int>(std::lround(value)); }

// Half the size, each pixel the alpha-weighted average of four, so transparent pixels do not darken edges.
PixelImage HalfSize(const PixelImage& image) {
    // The floor of 1 keeps a one-pixel side from becoming zero; the clamped coordinates below then
    // read that pixel twice.
    PixelImage half(std::max(1, image.width / 2), std::max(1, image.height / 2));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            float sum[3] = {0, 0, 0}, alpha = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const std::uint8_t* px = image.At(std::min(image.width - 1, 2 * x + dx), std::min(image.height - 1, 2 * y + dy));
                    float a = px[3];
                    // One opaque red pixel among three transparent ones sums to 255 * 255 over an
                    // alpha of 255, so the result stays full red while its alpha drops to 64.
                    for (int c = 0; c < 3; ++c) sum[c] += px[c] * a;
                    alpha += a;
                }
            }
            std::uint8_t* out = half.At(x, y);
            // Four fully transparent pixels have no colour to average, so black is written instead
            // of dividing by zero.
            for (int c = 0; c < 3; ++c) out[c] = alpha > 0 ? static_cast<std::uint8_t>(std::lround(sum[c] / alpha)) : 0;
            out[3] = static_cast<std::uint8_t>(std::lround(alpha / 4));
        }
    }
    return half;
}
}  // namespace

// SDL_DestroyRenderer frees its remaining textures itself, so these handles have to be released
// while the renderer still exists.
void SdlTextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

namespace {
// When the query fails the renderer counts as hardware, which only means that whole shapes are not
// cached.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontFiles fonts)
    : renderer_(renderer), software_(IsSoftware(renderer)), fonts_(std::move(fonts)) {}

SdlRenderer::~SdlRenderer() = default;

int SdlRenderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// SDL keeps blend mode and colour as renderer state, so this must run before each plain fill;
// texture copies use the texture's own blend mode and modulation instead.
void SdlRenderer::SetDrawColor(Color color) {
    // Opaque fills skip blending, which the software renderer does much faster.
    SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

// Clips still on the stack from the previous frame are discarded, so an unmatched PushClip does
// not carry over into this one.
void SdlRenderer::BeginFrame(Color clear) {
    ++frame_;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SetDrawColor(clear.WithAlpha(1));
    SDL_RenderClear(renderer_);
    // The caches are swept once in 60 frames. An entry last used in frame 59 goes at frame 180,
    // since 59 + 120 < 180; one last used in frame 60 stays until frame 240.
    if (frame_ % 60 == 0) DropUnusedTextures();
}

// Only these two caches grow with changing content (strings, sizes, colours). Corner textures and
// sprites are kept for the renderer's lifetime.
void SdlRenderer::DropUnusedTextures() {
    auto unused = [&](const auto& entry) { return entry.second.lastFrame + kKeepFrames < frame_; };
    std::erase_if(texts_, unused);
    std::erase_if(wholeShapes_, unused);
}

// The temporary surface borrows the image's pixels and the texture gets its own copy, so the image
// may change or go away afterwards. Returns null, after logging, on failure; the caller owns the
// result.
SDL_Texture* SdlRenderer::Upload(const PixelImage& image, bool smooth) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        Debug::LogError(std::string("Cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Shapes use nearest sampling so that a stretched middle pixel does not mix with the corner
    // pixels beside it; sprites use linear because they are scaled.
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture;
}

// Returns the cached mask for these numbers, drawing it on the first request. The reference stays
// valid while other shapes are added, because std::map does not move its entries. After a failed
// upload the texture is null but the mask is still filled.
const SdlRenderer::ShapeTexture& SdlRenderer::Shape(ShapeKind kind, int radius, int quarterThickness, int softness) {
    ShapeKey key{kind, radius, quarterThickness, softness};
    auto it = shapes_.find(key);
    if (it != shapes_.end()) return it->second;

    float thickness = static_cast<float>(quarterThickness) / 4;
    // A corner has to hold everything that varies: the arc, the full stroke width, or the arc plus
    // the blur. Radius 2 with 13 quarters (3.25 pixels) gives a stroke margin of 4 and a 9 pixel
    // texture.
    int margin = kind == ShapeKind::Fill     ? radius
                 : kind == ShapeKind::Stroke ? std::max(radius, static_cast<int>(std::ceil(thickness)))
                                             : radius + softness;
    // One pixel between the corners is the row and column that stretch along the edges.
    int size = 2 * margin + 1;
    float inset = kind == ShapeKind::Shadow ? static_cast<float>(softness) : 0.0f;
    // A shadow's box is pulled in by the softness to leave room for the outer blur: radius 12 and
    // softness 8 give margin 20, size 41 and half = 20.5 - 8 = 12.5.
    float half = static_cast<float>(size) / 2 - inset;
    Vector2 centre{static_cast<float>(size) / 2, static_cast<float>(size) / 2};
    PixelImage image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distances are taken at pixel centres, hence the half.
            Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            float d = RoundedBoxDistance(p, centre, {half, half}, static_cast<float>(radius));
            float alpha;
            if (kind == ShapeKind::Fill) {
                // A one-pixel antialiasing ramp across the edge: d = -0.5 is opaque, 0 is half
                // covered, 0.5 is clear.
                alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
            } else if (kind == ShapeKind::Stroke) {
                // Keeps the band from the edge to thickness inside it. With thickness 2, d = -1
                // gives max(-1, -1) and is opaque, while d = -3 gives max(-3, 1) and is clear.
                alpha = std::clamp(0.5f - std::max(d, -(d + thickness)), 0.0f, 1.0f);
            } else {
                float s = static_cast<float>(softness);
                // A smooth fade over twice the softness, centred on the edge: alpha is 1 at d =
                // -s, 0.5 at 0 and 0 at s. DrawShadow passes a softness of at least 1, so the
                // division is defined.
                float t = std::clamp((d + s) / (2 * s), 0.0f, 1.0f);
                alpha = 1 - t * t * (3 - 2 * t);
            }
            std::uint8_t* px = image.At(x, y);
            // White, so that colour modulation yields exactly the requested colour.
            px[0] = px[1] = px[2] = 255;
            px[3] = ToByte(alpha);
        }
    }
    // The upload must come before the image is moved into the cache entry.
    SdlTexture texture(Upload(image, false));
    ShapeTexture shape{std::move(texture), margin, std::move(image)};
    return shapes_.emplace(key, std::move(shape)).first->second;
}

void SdlRenderer::DrawShape(ShapeKind kind, int radius, int quarterThickness, int softness, int x0, int y0, int x1, int y1,
                            Color color) {
    const ShapeTexture& shape = Shape(kind, radius, quarterThickness, softness);
    int width = x1 - x0, height = y1 - y0;
    // The limit is on area, 25600 pixels: 200 by 100 is cached whole, 200 by 200 is not.
    if (software_ && width * height <= kWholeShapeMaxPixels) {
        // The colour is part of the key because it is baked into the pixels; opaque red packs to
        // 0xFF0000FF. If no whole texture can be made, the nine-slice below draws the shape.
        std::uint32_t rgba = static_cast<std::uint32_t>(ToByte(color.r)) << 24 | static_cast<std::uint32_t>(ToByte(color.g)) << 16 |
                             static_cast<std::uint32_t>(ToByte(color.b)) << 8 | ToByte(color.a);
        if (SDL_Texture* texture = WholeShapeTexture(shape, {kind, radius, quarterThickness, softness, width, height, rgba})) {
            SDL_Rect dst{x0, y0, width, height};
            SDL_RenderCopy(renderer_, texture, nullptr, &dst);
            return;
        }
    }
    DrawNineSlice(shape, kind, x0, y0, x1, y1, color);
}

// Builds the shape at its final size and colour from the mask in memory, so drawing it needs
// neither stretching nor tinting. On failure nothing is cached and null is returned, so the next
// draw tries again.
SDL_Texture* SdlRenderer::WholeShapeTexture(const ShapeTexture& shape, const WholeShapeKey& key) {
    auto it = wholeShapes_.find(key);
    if (it == wholeShapes_.end()) {
        int width = std::get<4>(key), height = std::get<5>(key), m = shape.margin;
        std::uint32_t rgba = std::get<6>(key), r = rgba >> 24, g = rgba >> 16 & 0xFF, b = rgba >> 8 & 0xFF, a = rgba & 0xFF;
        // The pixel of the mask each pixel takes, as the nine-slice stretches it: corners as they are,
        // the middle row and column of the mask along the edges and over the centre.
        auto source = [m](int i, int size) { return i < m ? i : i >= size - m ? i - (size - m) + m + 1 : m; };
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // With margin 3 and width 10, columns 0 to 2 read mask columns 0 to 2, columns 3
                // to 6 read column 3, and columns 7 to 9 read 4 to 6. Mask alpha and colour alpha
                // multiply: 128 and 128 give 64.
                std::uint32_t alpha = shape.mask.At(source(x, width), source(y, height))[3] * a / 255;
                pixels[static_cast<std::size_t>(y) * width + x] = alpha << 24 | r << 16 | g << 8 | b;
            }
        SdlTexture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
        if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4) != 0) {
            Debug::LogError(std::string("Cannot create a shape texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        it = wholeShapes_.emplace(key, WholeShape{std::move(texture), 0}).first;
    }
    // Stamped on hits and on new entries alike; without it DropUnusedTextures would remove
    // textures still in use.
    it->second.lastFrame = frame_;
    return it->second.texture.get();
}

void SdlRenderer::DrawNineSlice(const ShapeTexture& shape, ShapeKind kind, int x0, int y0, int x1, int y1, Color color) {
    if (!shape.texture) return;
    // A fill's edges are solid; a stroke leaves its inside alone.
    bool solidEdges = kind == ShapeKind::Fill, drawCentre = kind != ShapeKind::Stroke;
    SDL_Texture* texture = shape.texture.get();
    SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(color.a));
    // What remains between the corners. It is 0 when the radius is half the side, as for radius 12
    // on a width of 24, and the helpers below then skip that piece.
    int m = shape.margin, innerW = x1 - x0 - 2 * m, innerH = y1 - y0 - 2 * m;
    auto copy = [&](SDL_Rect src, SDL_Rect dst) {
        if (dst.w > 0 && dst.h > 0) SDL_RenderCopy(renderer_, texture, &src, &dst);
    };
    auto fill = [&](SDL_Rect dst) {
        if (dst.w > 0 && dst.h > 0) SDL_RenderFillRect(renderer_, &dst);
    };
    // The right and bottom corners start at m + 1 in the texture, past the single stretchable
    // column and row.
    copy({0, 0, m, m}, {x0, y0, m, m});
    copy({m + 1, 0, m, m}, {x1 - m, y0, m, m});
    copy({0, m + 1, m, m}, {x0, y1 - m, m, m});
    copy({m + 1, m + 1, m, m}, {x1 - m, y1 - m, m, m});
    SetDrawColor(color);
    // Three bands that do not overlap, so a translucent colour is blended once per pixel. The
    // middle one spans the full width and covers both side edges and the centre.
    if (solidEdges) {
        fill({x0 + m, y0, innerW, m});
        fill({x0, y0 + m, x1 - x0, innerH});
        fill({x0 + m, y1 - m, innerW, m});
        return;
    }
    // The one-pixel column or row between the corners is stretched along each edge.
    copy({m, 0, 1, m}, {x0 + m, y0, innerW, m});
    copy({m, m + 1, 1, m}, {x0 + m, y1 - m, innerW, m});
    copy({0, m, m, 1}, {x0, y0 + m, m, innerH});
    copy({m + 1, m, m, 1}, {x1 - m, y0 + m, m, innerH});
    if (drawCentre) fill({x0 + m, y0 + m, innerW, innerH});
}

void SdlRenderer::FillRoundedRect(Rect rect, float radius, Color color) {
    if (ClippedAway()) return;
    // Edges are rounded rather than the width, so neighbours sharing an edge meet without a gap: x
    // 10.4 with width 5.2 covers 10 to 16, and a rectangle starting at 15.6 begins at 16. One
    // whose edges round together is not drawn.
    int x0 = Round(rect.x), y0 = Round(rect.y), x1 = Round(rect.x + rect.width), y1 = Round(rect.y + rect.height);
    if (x1 <= x0 || y1 <= y0 || color.a <= 0) return;
    // The two corners on a side must fit: radius 50 on a 100 by 30 rectangle becomes 15, giving
    // fully round ends.
    int r = std::clamp(Round(radius), 0, std::min(x1 - x0, y1 - y0) / 2);
    if (r == 0) {
        SetDrawColor(color);
        SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderFillRect(renderer_, &dst);
        return;
    }
    DrawShape(ShapeKind::Fill, r, 0, 0, x0, y0, x1, y1, color);
}

void SdlRenderer::StrokeRoundedRect(Rect rect, float radius, float thickness, Color color) {
    if (ClippedAway()) return;
    int x0 = Round(rect.x), y0 = Round(rect.y), x1 = Round(rect.x + rect.width), y1 = Round(rect.y + rect.height);
    if (x1 <= x0 || y1 <= y0 || color.a <= 0 || thickness <= 0) return;
    int shorter = std::min(x1 - x0, y1 - y0);
    int r = std::clamp(Round(radius), 0, shorter / 2);
    // Thickness in quarter pixels, at most half the shorter side.
    int maxQuarters = shorter / 2 * 4;
    // A one-pixel side gives 0 above, and std::clamp needs an upper bound no lower than its lower
    // bound of 1.
    if (maxQuarters < 1) maxQuarters = 1;
    // Quarter steps limit the number of cached masks: thickness 1.3 is 5.2 quarters, stored as 5
    // and drawn as 1.25 pixels.
    int quarters = std::clamp(static_cast<int>(std::lround(thickness * 4)), 1, maxQuarters);
    DrawShape(ShapeKind::Stroke, r, quarters, 0, x0, y0, x1, y1, color);
}

void SdlRenderer::DrawShadow(Rect rect, float radius, float softness, Color color) {
    if (ClippedAway()) return;
    int s = std::max(1, Round(softness));
    int x0 = Round(rect.x), y0 = Round(rect.y), x1 = Round(rect.x + rect.width), y1 = Round(rect.y + rect.height);
    if (x1 <= x0 || y1 <= y0 || color.a <= 0) return;
    int r = std::clamp(Round(radius), 0, std::min(x1 - x0, y1 - y0) / 2);
    // The drawn area grows by the softness on each side, matching the inset that Shape leaves, so
    // the middle of the blur falls on the rectangle's edge.
    DrawShape(ShapeKind::Shadow, r, 0, s, x0 - s, y0 - s, x1 + s, y1 + s, color);
}

SdlRenderer::SpriteTextures* SdlRenderer::SpriteTexturesFor(std::string_view id) {
    const Sprite* sprite = Sprites().Find(id);
    if (!sprite) {
        // The insert succeeds once per id, so a missing sprite is logged once and not in every
        // frame.
        if (missingSprites_.insert(std::string(id)).second) Debug::LogWarning("No sprite named \"" + std::string(id) + "\"");
        return nullptr;
    }
    auto it = sprites_.find(id);
    // A changed revision means the sprite's image was replaced, and the levels are rebuilt over
    // the old entry.
    if (it != sprites_.end() && it->second.revision == sprite->revision) return &it->second;
    SpriteTextures textures{sprite->revision, {}, {}};
    PixelImage level = sprite->image;
    // A 100 by 100 sprite gets levels of 100, 50 and 25; the next would be 12, below the limit. A
    // level is added even if its upload fails, which keeps levels and widths in step.
    while (true) {
        textures.levels.emplace_back(Upload(level, true));
        textures.widths.push_back(level.width);
        if (level.width / 2 < kSmallestSpriteLevel || level.height / 2 < kSmallestSpriteLevel) break;
        level = HalfSize(level);
    }
    return &(sprites_[std::string(id)] = std::move(textures));
}

void SdlRenderer::DrawSprite(std::string_view id, Rect rect, Color tint, float rotationDegrees) {
    if (ClippedAway()) return;
    if (rect.width <= 0 || rect.height <= 0 || tint.a <= 0) return;
    SpriteTextures* textures = SpriteTexturesFor(id);
    if (!textures) return;
    // Picks the smallest level still at least as wide as the target: from widths 100, 50 and 25, a
    // 30 pixel icon uses 50 and a 120 pixel one uses 100.
    std::size_t level = 0;
    while (level + 1 < textures->levels.size() && static_cast<float>(textures->widths[level + 1]) >= rect.width) ++level;
    SDL_Texture* texture = textures->levels[level].get();
    if (!texture) return;
    SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(tint.a));
    // An upright sprite is snapped to whole pixels; a rotated one keeps its fractional position
    // and turns about its centre.
    if (rotationDegrees == 0) {
        int x0 = Round(rect.x), y0 = Round(rect.y);
        SDL_Rect dst{x0, y0, Round(rect.x + rect.width) - x0, Round(rect.y + rect.height) - y0};
        SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    } else {
        SDL_FRect dst{rect.x, rect.y, rect.width, rect.height};
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, rotationDegrees, nullptr, SDL_FLIP_NONE);
    }
}

void SdlRenderer::DrawText(std::string_view utf8, Vector2 topLeft, float pixelSize, FontWeight weight, Color color) {
    if (ClippedAway()) return;
    if (utf8.empty() || color.a <= 0) return;
    // The weight letter also separates the size from the text, so "5" at size 12 is "12r5" and
    // cannot be confused with size 125. Colour is left out because it is applied by modulation at
    // each draw.
    std::string key = std::to_string(SdlFonts::PixelSize(pixelSize));
    key += weight == FontWeight::Bold ? 'b' : 'r';
    key += utf8;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        SDL_Surface* surface = fonts_.Render(utf8, pixelSize, weight);
        if (!surface) return;
        TextTexture text{SdlTexture(SDL_CreateTextureFromSurface(renderer_, surface)), surface->w, surface->h, frame_};
        // The texture has its own copy and the size was read above, so the surface is freed before
        // the check and does not leak on failure.
        SDL_FreeSurface(surface);
        if (!text.texture) return;
        SDL_SetTextureBlendMode(text.texture.get(), SDL_BLENDMODE_BLEND);
        it = texts_.emplace(std::move(key), std::move(text)).first;
    }
    TextTexture& text = it->second;
    text.lastFrame = frame_;
    SDL_SetTextureColorMod(text.texture.get(), ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(text.texture.get(), ToByte(color.a));
    // Drawn at the texture's own size, so the glyphs are never stretched.
    SDL_Rect dst{Round(topLeft.x), Round(topLeft.y), text.width, text.height};
    SDL_RenderCopy(renderer_, text.texture.get(), nullptr, &dst);
}

// Some back ends treat an empty clip rectangle as no clip at all, so an empty clip skips drawing instead.
bool SdlRenderer::ClippedAway() const { return !clips_.empty() && (clips_.back().w == 0 || clips_.back().h == 0); }

// Each entry stores the intersection with the one below it, so the top alone describes the whole
// clip.
void SdlRenderer::PushClip(Rect rect) {
    int x0 = Round(rect.x), y0 = Round(rect.y), x1 = Round(rect.x + rect.width), y1 = Round(rect.y + rect.height);
    if (!clips_.empty()) {
        const ClipRect& outer = clips_.back();
        x0 = std::max(x0, outer.x);
        y0 = std::max(y0, outer.y);
        x1 = std::min(x1, outer.x + outer.w);
        y1 = std::min(y1, outer.y + outer.h);
    }
    // Disjoint clips would give a negative size: 150 to 200 inside 0 to 100 leaves 150 to 100. It
    // is stored as 0, which is what ClippedAway tests for.
    clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    const ClipRect& clip = clips_.back();
    SDL_Rect sdlClip{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, &sdlClip);
}

void SdlRenderer::PopClip() {
    if (clips_.empty()) {
        Debug::LogError("PopClip without a clip pushed");
        return;
    }
    clips_.pop_back();
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // The enclosing clip was already intersected when pushed, so it can be set again as it is.
    const ClipRect& clip = clips_.back();
    SDL_Rect sdlClip{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, &sdlClip);
}

// Reads the current target, so it belongs after the drawing and before the frame is presented. The
// result is empty when the output has no size or the read fails.
PixelImage SdlRenderer::ReadPixels() {
    PixelImage image(Width(), Height());
    if (image.Empty()) return image;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0) {
        Debug::LogError(std::string("Cannot read the frame's pixels: ") + SDL_GetError());
        return {};
    }
    return image;
}

// The qualified name selects the free function instead of this method. A failed read arrives there
// as an empty image, which it logs and refuses.
bool SdlRenderer::SavePng(const std::string& path) { return engine::SavePng(ReadPixels(), path); }

}  // namespace engine
