#include "engine/SpriteRegistry.h"

#include <vector>

namespace engine {

namespace {
std::vector<PictureSource>& Sources() {
    static std::vector<PictureSource> sources;
    return sources;
}

PixelImage Draw(std::string_view id) {
    PixelImage image;
    for (size_t i = 0; image.Empty() && i < Sources().size(); ++i) image = Sources()[i](id);
    return image;
}
}  // namespace

void SpriteRegistry::Add(const std::string& id, PixelImage image) {
    sprites_[id] = Sprite{std::move(image), nextRevision_++};
}

const Sprite* SpriteRegistry::Find(std::string_view id) const {
    auto it = sprites_.find(id);
    if (it != sprites_.end()) return &it->second;
    PixelImage picture = Draw(id);
    if (picture.Empty()) return nullptr;
    auto added = sprites_.emplace(std::string(id), Sprite{std::move(picture), nextRevision_++}).first;
    return &added->second;
}

void SpriteRegistry::AddSource(PictureSource source) { Sources().push_back(std::move(source)); }

}  // namespace engine
