#include <gtest/gtest.h>

#include <string>

#include "support/GameSceneTest.h"

namespace {

// On a phone whose notch takes 66 pixels at the top and whose bar takes 34 at the bottom, every
// screen's safe area, the rectangle its pieces are laid out in, is what is left.
class SafeAreaScenesTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        engine::Application::SetSafeArea({0, 66, 540, 960 - 66 - 34});
    }
    void ExpectFitted(const std::string& path) {
        engine::GameObject* area = automation.Find(path);
        ASSERT_NE(area, nullptr) << path;
        const engine::Rect rect = engine::AutomationDriver::ScreenRect(*area);
        EXPECT_NEAR(rect.x, 0, 0.5f) << path;
        EXPECT_NEAR(rect.y, 66, 0.5f) << path;
        EXPECT_NEAR(rect.width, 540, 0.5f) << path;
        EXPECT_NEAR(rect.height, 960 - 66 - 34, 0.5f) << path;
    }
};

TEST_F(SafeAreaScenesTest, EveryScreenFitsItsPiecesToTheSafeArea) {
    Boot();
    CloseMedals();
    ExpectFitted("MainMenu/Canvas/SafeArea");
    for (const char* scene : {"Shop", "WheelOfFortune", "Leaderboard", "Region", "Trophies", "Achievements", "Statistics"}) {
        SceneLoader::Instance().OpenOnTopOnce(scene);
        automation.Seconds(0.5);
        ExpectFitted(std::string(scene) + "/Canvas/SafeArea");
        engine::SceneManager::UnloadScene(scene);
        automation.Frames(2);
    }

    StartGame(GameType::NewGame);
    ExpectFitted("Game/Canvas/SafeArea");
    WinByTaps();
    Tap("Game/GameWin/WinPanel/Card/Buttons/Next");
    automation.Seconds(1);
    ExpectFitted("Game/GameWin/CoinsPage/SafeArea");
    // The first win earns a medal, shown when the menu opens.
    Data().achievements = {};
    engine::SceneManager::LoadScene("MainMenu");
    automation.Seconds(2);
    ExpectFitted("AchievementShow/Canvas/SafeArea");
    CloseMedals();

    engine::SceneManager::LoadScene("Onboarding");
    automation.Frames(2);
    ExpectFitted("Onboarding/Canvas/SafeArea");
    Tap("Onboarding/Canvas/SafeArea/Welcome/Next");
    ExpectFitted("Onboarding/Tutorial/SafeArea");

    // The save warning over every scene, and the developers' screens.
    ExpectFitted("DontDestroyOnLoad/SaveWarning/SafeArea");
    for (const char* scene : {"GameServicesTest", "PuzzleCreator"}) {
        engine::SceneManager::LoadScene(scene);
        automation.Frames(2);
        ExpectFitted(std::string(scene) + "/Canvas/SafeArea");
    }
}

}  // namespace
