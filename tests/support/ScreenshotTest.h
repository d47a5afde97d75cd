#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/SdlImage.h"
#include "support/GameSceneTest.h"

struct ScreenSize {
    int width, height;
};

// The whole game drawn by the software renderer at the phone sizes it must read well at; shots are
// saved as "equagrid-<screen>-<what>-<width>x<height>.png" in the test folder, to be looked at.
class ScreenshotTest : public GameSceneTest, public testing::WithParamInterface<ScreenSize> {
protected:
    explicit ScreenshotTest(std::string screen) : screen(std::move(screen)) {}

    void SetUp() override {
        GameSceneTest::SetUp();
        auto [w, h] = GetParam();
        target = engine::CreateHeadlessFrontEnd(w, h);
        ASSERT_NE(target, nullptr);
        engine::CanvasSystem::SetRenderer(&target->GetRenderer());
        engine::Application::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
        engine::Application::SetSafeArea({0, 0, static_cast<float>(w), static_cast<float>(h)});
    }
    engine::PixelImage Shot(const std::string& what) {
        auto [w, h] = GetParam();
        std::string file = engine::Format("{0}/equagrid-{1}-{2}-{3}x{4}.png", testing::TempDir(), screen, what, w, h);
        std::string error;
        EXPECT_TRUE(automation.Screenshot(file, error)) << error;
        engine::PixelImage image;
        EXPECT_TRUE(engine::LoadImageFile(file, image));
        return image;
    }
    // A colour read from a shot against the one the style gives, within rounding of the blend.
    static void ExpectNear(engine::Color actual, const char* hex, const std::string& what) {
        engine::Color want = engine::Color::Hex(hex);
        EXPECT_NEAR(actual.r, want.r, 0.03f) << what;
        EXPECT_NEAR(actual.g, want.g, 0.03f) << what;
        EXPECT_NEAR(actual.b, want.b, 0.03f) << what;
    }
    // The colour at a point of the 1080 x 1920 reference area.
    static engine::Color At(const engine::PixelImage& image, float x, float y) {
        float scale = static_cast<float>(image.width) / 1080;
        const std::uint8_t* p = image.At(static_cast<int>(x * scale), static_cast<int>(y * scale));
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }

    std::string screen;
    std::unique_ptr<engine::FrontEnd> target;
};

inline const auto kPhoneSizes = testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920});

inline std::string PhoneSizeName(const testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}
