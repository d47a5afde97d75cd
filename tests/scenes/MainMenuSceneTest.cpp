#include <gtest/gtest.h>

#include <string>

#include "support/GameSceneTest.h"

namespace {

constexpr const char* kPage = "MainMenu/Canvas/Pages/Page0/";

// The road from the first launch through the menu and the difficulty choice to a game and back,
// played through the driver on a fresh data folder.
class MainMenuSceneTest : public GameSceneTest {
protected:
    std::string Text(const std::string& path) const {
        engine::GameObject* object = automation.Find(path);
        return object ? object->GetComponent<engine::Text>()->text : "(no " + path + ")";
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* object = automation.Find(path);
        return object && object->activeInHierarchy();
    }
    bool Reaches(const std::string& path) {
        std::string error;
        return automation.Tap(path, error);
    }
    static std::string Page(const std::string& path) { return kPage + path; }
};

TEST_F(MainMenuSceneTest, AFreshPlayerGoesFromTheWelcomePageThroughTheDifficultyChoiceToAGameAndBack) {
    engine::SceneManager::LoadScene(scenes::StartupScene);
    engine::SceneManager::ApplyPending();
    for (int i = 0; i < 600 && !automation.Find("Onboarding/Canvas/Play"); ++i) automation.Frames(1);
    Tap("Onboarding/Canvas/Play");
    automation.Frames(2);
    ASSERT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr);
    EXPECT_TRUE(Shown(Page("Buttons/NewGame")));
    EXPECT_FALSE(Shown(Page("Buttons/Continue"))) << "nothing to continue";
    EXPECT_TRUE(Shown(Page("Buttons/Endless")));
    EXPECT_TRUE(Shown(Page("Buttons/Quiz")));
    EXPECT_EQ(Text(Page("Coins/Value")), "0");
    EXPECT_EQ(Text(Page("Hints/Value")), "0");
    EXPECT_FALSE(Reaches(Page("Coins"))) << "the shop has nothing to sell yet";

    Tap(Page("Buttons/NewGame"));
    EXPECT_FALSE(Reaches("SelectDifficulty/Canvas/Difficulty/Card/Easy")) << "not before its fade-in ends";
    automation.Seconds(0.25);
    automation.KeyBack();
    automation.Seconds(0.3);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("SelectDifficulty"), nullptr);
    ASSERT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr) << "the back key closes only the scene on top";

    StartFromMenu("Easy");
    EXPECT_EQ(State().gameType, GameType::NewGame);
    EXPECT_EQ(State().currentGameSettings->difficulty, Difficulty::Easy);
    automation.Seconds(5);
    automation.KeyBack();
    automation.Frames(3);
    ASSERT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr);
    ASSERT_TRUE(Shown(Page("Buttons/Continue")));
    ASSERT_TRUE(Data().currentGame);
    const int time = Data().currentGame->time;
    EXPECT_GE(time, 5);
    EXPECT_EQ(Text(Page("Buttons/Continue/Timer")), GameTimerController::TimeText(time) + " Easy");

    const int mapSeed = Data().currentGame->mapSeed;
    Tap(Page("Buttons/Continue"));
    automation.Frames(3);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(State().gameType, GameType::Continue);
    EXPECT_EQ(State().currentGameSettings->mapSeed, mapSeed);
}

}  // namespace
