#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "support/GameSceneTest.h"

namespace {

class MenuAnimationsTest : public GameSceneTest {
protected:
    engine::GameObject* Button(const std::string& name) {
        return automation.Find("SelectDifficulty/Canvas/Difficulty/Card/" + name);
    }
};

// The difficulty buttons fade in one after another once the card is in, and end in their places:
// laid out 40 higher, the entrance takes them 40 down.
TEST_F(MenuAnimationsTest, TheDifficultyButtonsEnterInTurnAndEndInTheirPlaces) {
    Boot();
    Tap("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/NewGame");
    automation.Frames(1);
    const char* names[] = {"Easy", "Medium", "Hard", "Expert"};
    for (const char* name : names) {
        ASSERT_NE(Button(name), nullptr) << name;
        EXPECT_EQ(Button(name)->GetComponent<engine::CanvasGroup>()->alpha, 0) << name;
    }
    automation.Seconds(0.3);
    EXPECT_GT(Button("Easy")->GetComponent<engine::CanvasGroup>()->alpha, 0);
    EXPECT_EQ(Button("Expert")->GetComponent<engine::CanvasGroup>()->alpha, 0);
    automation.Seconds(1.5);
    float y = 170;
    for (const char* name : names) {
        EXPECT_EQ(Button(name)->GetComponent<engine::CanvasGroup>()->alpha, 1) << name;
        EXPECT_NEAR(engine::RectTransform::Of(*Button(name)).anchoredPosition().y, y, 0.01) << name;
        EXPECT_FLOAT_EQ(Button(name)->transform().localScale().x, 1) << name;
        y -= 160;
    }
    Tap("SelectDifficulty/Canvas/Difficulty/Card/Medium");
    automation.Frames(3);
    EXPECT_NE(engine::SceneManager::GetSceneByName("Game"), nullptr);
}

// Closed in the middle of its entrance, the choice leaves nothing running on what it held.
TEST_F(MenuAnimationsTest, TheDifficultyChoiceClosedMidEntranceLeavesNothingBehind) {
    Boot();
    Tap("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/NewGame");
    automation.Seconds(0.3);
    automation.KeyBack();
    automation.Seconds(1.5);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("SelectDifficulty"), nullptr);
    Tap("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/NewGame");
    automation.Seconds(1.5);
    EXPECT_EQ(Button("Expert")->GetComponent<engine::CanvasGroup>()->alpha, 1);
}

}  // namespace
