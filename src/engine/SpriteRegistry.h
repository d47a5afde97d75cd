#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/PixelImage.h"

namespace engine {

struct Sprite {
    PixelImage image;
    // Changes whenever the id gets a new image, so renderers know to rebuild their texture.
    std::uint64_t revision = 0;
};

// Draws the picture of an id, or returns an empty image for an id it does not know.
using PictureSource = std::function<PixelImage(std::string_view id)>;

// Sprites by text id ("coin", "flag_DE", ...). An id without a sprite is drawn on first use by the
// first source that knows it; the game adds its sources once for every registry of the process.
class SpriteRegistry {
public:
    // Adds the sprite, or replaces the one with this id.
    void Add(const std::string& id, PixelImage image);
    // Null when no sprite and no source has this id.
    const Sprite* Find(std::string_view id) const;

    // A source every registry asks, after those added before it, for the rest of the process.
    static void AddSource(PictureSource source);

private:
    mutable std::map<std::string, Sprite, std::less<>> sprites_;
    mutable std::uint64_t nextRevision_ = 1;
};

}  // namespace engine
