#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"
#include "engine/sdl/SdlFonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct SdlTextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
using SdlTexture = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

// The renderer over an SDL_Renderer (hardware, or software on a window or a surface). Rounded shapes
// are nine-slices of small cached corner textures, except small ones on a software target, which are
// cached whole in their colour; sprites and text runs are cached textures.
class SdlRenderer : public Renderer {
public:
    // Does not own `renderer`, which must outlive this.
    SdlRenderer(SDL_Renderer* renderer, FontFiles fonts);
    ~SdlRenderer() override;

    TextMeasurer& Text() override { return fonts_; }
    int Width() const override;
    int Height() const override;

    void BeginFrame(Color clear) override;
    void FillRoundedRect(Rect rect, float radius, Color color) override;
    void StrokeRoundedRect(Rect rect, float radius, float thickness, Color color) override;
    void DrawShadow(Rect rect, float radius, float softness, Color color) override;
    void DrawSprite(std::string_view id, Rect rect, Color tint, float rotationDegrees = 0) override;
    void DrawText(std::string_view utf8, Vector2 topLeft, float pixelSize, FontWeight weight, Color color) override;
    void PushClip(Rect rect) override;
    void PopClip() override;

    PixelImage ReadPixels() override;
    bool SavePng(const std::string& path) override;

private:
    enum class ShapeKind { Fill, Stroke, Shadow };
    // Kind, radius, thickness in quarter pixels, softness: all whole numbers so the cache stays small.
    using ShapeKey = std::tuple<ShapeKind, int, int, int>;
    struct ShapeTexture {
        SdlTexture texture;
        int margin = 0;
        // The texture's pixels: white, the shape in the alpha.
        PixelImage mask;
    };
    // Kind, radius, thickness, softness as in ShapeKey, then width, height and the colour as RGBA bytes.
    using WholeShapeKey = std::tuple<ShapeKind, int, int, int, int, int, std::uint32_t>;
    struct WholeShape {
        SdlTexture texture;
        std::uint64_t lastFrame = 0;
    };
    struct SpriteTextures {
        std::uint64_t revision = 0;
        // Each level half the size of the one before, so small icons are drawn from a close size.
        std::vector<SdlTexture> levels;
        std::vector<int> widths;
    };
    struct TextTexture {
        SdlTexture texture;
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
    };

    const ShapeTexture& Shape(ShapeKind kind, int radius, int quarterThickness, int softness);
    // The shape stretched over the pixels x0..x1, y0..y1.
    void DrawShape(ShapeKind kind, int radius, int quarterThickness, int softness, int x0, int y0, int x1, int y1, Color color);
    void DrawNineSlice(const ShapeTexture& shape, ShapeKind kind, int x0, int y0, int x1, int y1, Color color);
    SDL_Texture* WholeShapeTexture(const ShapeTexture& shape, const WholeShapeKey& key);
    void SetDrawColor(Color color);
    SDL_Texture* Upload(const PixelImage& image, bool smooth);
    SpriteTextures* SpriteTexturesFor(std::string_view id);
    void DropUnusedTextures();
    bool ClippedAway() const;

    SDL_Renderer* renderer_;
    bool software_;
    SdlFonts fonts_;
    std::map<ShapeKey, ShapeTexture> shapes_;
    std::map<WholeShapeKey, WholeShape> wholeShapes_;
    std::map<std::string, SpriteTextures, std::less<>> sprites_;
    std::set<std::string, std::less<>> missingSprites_;
    std::unordered_map<std::string, TextTexture> texts_;
    struct ClipRect {
        int x, y, w, h;
    };
    std::vector<ClipRect> clips_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
