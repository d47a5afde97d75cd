#include <gtest/gtest.h>

#include "engine/SpriteRegistry.h"
#include "ui/Icons.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Every renderer of the tests draws the game's pictures, as the game's own do.
    engine::SpriteRegistry::SetPictureSource(Icons::Draw);
    return RUN_ALL_TESTS();
}
