/*
 * Draws the demo scene with a headless 540 by 960 front end, writes the frame to a PNG, loads it
 * back and compares pixels. The fixture binds the front end's renderer to the canvas system before
 * the scene loads, and the tests take their pictures through one helper. One test looks at the
 * untouched scene, the other taps and drags first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/AutomationDriver.h"
#include "engine/SceneManager.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/SdlImage.h"
#include "engine/ui/CanvasSystem.h"
#include "support/DemoPixels.h"
#include "support/DemoScene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The demo drawn by the software renderer, saved as a PNG and read back.
class DemoScreenshotTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        target = CreateHeadlessFrontEnd(540, 960);
        ASSERT_NE(target, nullptr);
        CanvasSystem::SetRenderer(&target->GetRenderer());
        Application::SetScreenSize({540, 960});
        demo::LoadDemoScene();
        automation.Frames(2);
    }
    void TearDown() override {
        // The renderer belongs to target, which lives until the fixture is destroyed, so the
        // canvas system lets go of it while it still exists.
        CanvasSystem::SetRenderer(nullptr);
        Application::Reset();
        EngineTest::TearDown();
    }
    PixelImage Shot() {
        // The running test's name is part of the file name, so the tests do not overwrite each
        // other's picture.
        std::string file = testing::TempDir() + "/equagrid-" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
        std::string error;
        EXPECT_TRUE(automation.Screenshot(file, error)) << error;
        PixelImage image;
        EXPECT_TRUE(LoadImageFile(file, image));
        return image;
    }
    std::unique_ptr<FrontEnd> target;
    AutomationDriver automation;
};

TEST_F(DemoScreenshotTest, ControlsShowTheirColoursAndTexts) {
    PixelImage image = Shot();
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    demo::ExpectDemoPixels(image);
}

TEST_F(DemoScreenshotTest, DrivenChangesShowInTheNextScreenshot) {
    std::string error;
    ASSERT_TRUE(automation.Tap("Demo/Canvas/Toggle", error)) << error;
    ASSERT_TRUE(automation.Drag("Demo/Canvas/Tile", "Demo/Canvas/Spot", error)) << error;
    automation.Seconds(0.5);
    PixelImage image = Shot();
    // The check mark is gone, and the tile now covers the spot.
    EXPECT_TRUE(demo::Near(image, demo::Px(-380, 300), "#FFFFFF"));
    EXPECT_TRUE(demo::Near(image, demo::Px(250, -760), "#3D7BFD"));
    EXPECT_TRUE(demo::Near(image, demo::Px(-350, -760), "#F4F6FB"));
}

}  // namespace
