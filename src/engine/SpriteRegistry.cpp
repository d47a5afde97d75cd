#include "engine/SpriteRegistry.h"

#include "engine/Icons.h"

namespace engine {

void SpriteRegistry::Add(const std::string& id, PixelImage image) {
    sprites_[id] = Sprite{std::move(image), nextRevision_++};
}

const Sprite* SpriteRegistry::Find(std::string_view id) const {
    auto it = sprites_.find(id);
    if (it != sprites_.end()) return &it->second;
    PixelImage icon = Icons::Draw(id);
    if (icon.Empty()) return nullptr;
    auto added = sprites_.emplace(std::string(id), Sprite{std::move(icon), nextRevision_++}).first;
    return &added->second;
}

}  // namespace engine
