#pragma once

#include <cstdint>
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

// Sprites by text id ("coin", "flag_DE", ...). An id without a sprite is drawn on first use: a
// built-in icon, else through the picture source, which the game sets once for every registry of
// the process.
class SpriteRegistry {
public:
    // The picture of an id, or an empty image when the source has none.
    using PictureSource = PixelImage (*)(std::string_view id);
    // Returns the source it replaces; null draws nothing.
    static PictureSource SetPictureSource(PictureSource source);

    // Adds the sprite, or replaces the one with this id.
    void Add(const std::string& id, PixelImage image);
    // Null when no sprite and no picture has this id.
    const Sprite* Find(std::string_view id) const;

private:
    mutable std::map<std::string, Sprite, std::less<>> sprites_;
    mutable std::uint64_t nextRevision_ = 1;
};

}  // namespace engine
