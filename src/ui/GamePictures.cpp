#include "ui/GamePictures.h"

#include "engine/SpriteRegistry.h"
#include "ui/Icons.h"
#include "ui/ThemePictures.h"

void RegisterGamePictures() {
    static const bool registered = [] {
        engine::SpriteRegistry::AddSource(Icons::Draw);
        engine::SpriteRegistry::AddSource(ThemePictures::Draw);
        return true;
    }();
    (void)registered;
}
