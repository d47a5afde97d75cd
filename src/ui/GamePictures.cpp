/*
 * Registers the four picture sources on the first call. The function-local static runs its
 * initialiser once, even when several threads call at the same time, and later calls skip it.
 */
#include "ui/GamePictures.h"

#include "engine/SpriteRegistry.h"
#include "progression/MedalStagePictures.h"
#include "progression/ProgressionPictures.h"
#include "ui/Icons.h"
#include "ui/ThemePictures.h"

void RegisterGamePictures() {
    static const bool registered = [] {
        engine::SpriteRegistry::AddSource(Icons::Draw);
        engine::SpriteRegistry::AddSource(ThemePictures::Draw);
        engine::SpriteRegistry::AddSource(ProgressionPictures::Draw);
        engine::SpriteRegistry::AddSource(MedalStagePictures::Draw);
        return true;
    }();
    (void)registered;
}
