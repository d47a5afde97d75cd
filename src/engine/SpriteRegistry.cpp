/*
 * Stores sprites by id and draws missing ones on first lookup, keeping the result; the picture
 * source is shared by the whole process.
 */
#include "engine/SpriteRegistry.h"

#include <utility>

#include "engine/Icons.h"

namespace engine {

namespace {
SpriteRegistry::PictureSource& Source() {
    static SpriteRegistry::PictureSource source = nullptr;
    return source;
}
}  // namespace

SpriteRegistry::PictureSource SpriteRegistry::SetPictureSource(PictureSource source) {
    return std::exchange(Source(), source);
}

void SpriteRegistry::Add(const std::string& id, PixelImage image) {
    sprites_[id] = Sprite{std::move(image), nextRevision_++};
}

const Sprite* SpriteRegistry::Find(std::string_view id) const {
    auto it = sprites_.find(id);
    if (it != sprites_.end()) return &it->second;
    PixelImage picture = Icons::Draw(id);
    if (picture.Empty() && Source()) picture = Source()(id);
    // A miss is not stored, so the id is tried again on the next call.
    if (picture.Empty()) return nullptr;
    // Map nodes do not move, so returned pointers survive later insertions.
    auto added = sprites_.emplace(std::string(id), Sprite{std::move(picture), nextRevision_++}).first;
    return &added->second;
}

}  // namespace engine
