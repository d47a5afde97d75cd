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

// Sprites by text id ("coin", "flag_DE", ...). The built-in icons are drawn on first use.
class SpriteRegistry {
public:
    // Adds the sprite, or replaces the one with this id.
    void Add(const std::string& id, PixelImage image);
    // Null when no sprite and no icon has this id.
    const Sprite* Find(std::string_view id) const;

private:
    mutable std::map<std::string, Sprite, std::less<>> sprites_;
    mutable std::uint64_t nextRevision_ = 1;
};

}  // namespace engine
