#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/SpriteRegistry.h"
#include "progression/ProgressionPictures.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Every renderer of the tests draws the game's pictures, as the game's own do.
    engine::SpriteRegistry::SetPictureSource(ProgressionPictures::Draw);
    // The tests, and the game runs they start, never read the developer's own settings or save file.
    const std::string home = testing::TempDir() + "equagrid-home";
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    return RUN_ALL_TESTS();
}
