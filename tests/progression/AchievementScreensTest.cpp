/*
 * Plays the medal presentation and the achievements list through the real scenes, with simulated
 * taps, key presses and frames. A test boots the game, writes statistics or earned medals straight
 * into the save data, and then lets a menu load or a tap bring up the medal scene. Results are
 * read from scene texts, image colours, the log and the save file. Scene changes need frames to
 * take effect, so the checks come after the automation has run some.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/EventBus.h"
#include "core/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "progression/AchievementEntryController.h"
#include "progression/AchievementsChecker.h"
#include "support/GameSceneTest.h"

namespace {

// The medals of a save with some games behind it, presented at the menu's start, and the list.
class AchievementScreensTest : public GameSceneTest {
protected:
    // The fixed custom date makes the date on a newly earned medal predictable: March 14, 2025.
    void SetUp() override {
        GameSceneTest::SetUp();
        UseSettings(R"({"ServerTime": {"isUsingCustomDate": true, "customDate": "2025-03-14T12:00:00+01:00"}})");
    }
    // A save with 3 wins of 8 games; the next menu queues First Win, then First Steps.
    void BootWithGames() {
        Boot();
        Data().allStatistics[Difficulty::Easy] = {8, 3, true, 65, 231};
        // The statistics were changed after the first menu had started, so the menu is loaded
        // again for its start-up check to see them.
        engine::SceneManager::LoadScene("MainMenu");
        automation.Frames(3);
    }
    bool MedalShown() const { return engine::SceneManager::GetSceneByName(AchievementsChecker::MedalScene) != nullptr; }
    size_t Count(const std::string& message) const {
        size_t n = 0;
        for (const Line& line : logs) n += line.message == message;
        return n;
    }
    // Builds the path from the id's spelling: a leading D means the DaysInRow section, "Win"
    // anywhere means GamesWon, and the rest fall to OverallGames. So "Wins10" is looked up under
    // GamesWon/Wins10. An id that breaks this pattern would be searched for in the wrong section.
    engine::GameObject* Tile(const std::string& id) const {
        return automation.Find("Achievements/Canvas/SafeArea/Sections/Content/" + std::string(id[0] == 'D' ? "DaysInRow" : id.find("Win") != std::string::npos ? "GamesWon" : "OverallGames") + "/" + id);
    }
};

TEST_F(AchievementScreensTest, NewMedalsArePresentedOneAfterTheOtherEachWithItsDate) {
    BootWithGames();
    EXPECT_EQ(Count("[Achievements] [Give] FirstWin"), 1u);
    EXPECT_EQ(Count("[Achievements] [Give] FirstGame"), 1u);
    ASSERT_TRUE(MedalShown());
    automation.Seconds(2);
    EXPECT_EQ(Text("AchievementShow/Canvas/SafeArea/Title"), "First Win");
    EXPECT_EQ(Text("AchievementShow/Canvas/SafeArea/Date"), "March 14, 2025");
    EXPECT_EQ(Count("[Achievements] FirstWin First Win"), 1u);
    EXPECT_TRUE(Data().achievements.ContainsKey("FirstWin"));
    EXPECT_FALSE(Data().achievements.ContainsKey("FirstGame")) << "earned when its presentation starts";
    // The text matched stops at the T, so the day is checked and the time of day is left open.
    EXPECT_NE(SaveFileText().find("\"FirstWin\":{\"dateTime\":\"2025-03-14T"), std::string::npos) << SaveFileText();

    // Closing the first medal is what brings up the second. The first is closed with its button
    // and the second with the back key, so both ways out are covered.
    CloseOnTop("AchievementShow/Canvas/SafeArea/Continue");
    automation.Frames(2);
    ASSERT_TRUE(MedalShown());
    automation.Seconds(2);
    EXPECT_EQ(Text("AchievementShow/Canvas/SafeArea/Title"), "First Steps");
    automation.KeyBack();
    automation.Seconds(0.3);
    automation.Frames(3);
    EXPECT_FALSE(MedalShown());
    EXPECT_EQ(Data().achievements.Count(), 2u);

    engine::SceneManager::LoadScene("MainMenu");
    automation.Frames(3);
    EXPECT_FALSE(MedalShown()) << "an earned medal is not presented twice";
}

TEST_F(AchievementScreensTest, TheListShowsEarnedMedalsOpaqueAndAgainWithTheirFirstDateOnceForADoubleTap) {
    Boot();
    // Earned nine days before the fixture's date, so the medal scene shows a different text if it
    // takes the current day instead of the stored one.
    Data().achievements["FirstWin"] = engine::DateTime(2025, 3, 5, 18, 30, 0, engine::DateTimeKind::Local);
    OpenOnTop("MainMenu/Canvas/SafeArea/Pages/Page0/Achievements");
    engine::GameObject* content = automation.Find("Achievements/Canvas/SafeArea/Sections/Content");
    ASSERT_EQ(content->childCount(), 3u);
    EXPECT_EQ(Text("Achievements/Canvas/SafeArea/Sections/Content/GamesWon/Title"), "Games Won");
    EXPECT_EQ(Text("Achievements/Canvas/SafeArea/Sections/Content/DaysInRow/Title"), "Days in a row playing");
    EXPECT_EQ(Text("Achievements/Canvas/SafeArea/Sections/Content/GamesWon/FirstWin/Description"), "Solve your first board");
    EXPECT_FLOAT_EQ(Tile("FirstWin")->GetComponent<engine::CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(Tile("Wins10")->GetComponent<engine::CanvasGroup>()->alpha, 0.5f);

    Tap("Achievements/Canvas/SafeArea/Sections/Content/GamesWon/Wins10");
    automation.Frames(2);
    EXPECT_FALSE(MedalShown()) << "a medal not earned opens nothing";

    AchievementEntryController* tile = Tile("FirstWin")->GetComponent<AchievementEntryController>();
    // Two calls with no frame between them act as the double tap: the second comes before the
    // scene asked for by the first has had a frame to load. The later third call covers a tap
    // while the medal is already open.
    tile->OpenAchievement();
    tile->OpenAchievement();
    automation.Frames(2);
    ASSERT_EQ(engine::SceneManager::GetLoadedScenes().size(), 3u) << "one medal scene over the list and the menu";
    tile->OpenAchievement();
    automation.Frames(2);
    ASSERT_EQ(engine::SceneManager::GetLoadedScenes().size(), 3u);
    automation.Seconds(2);
    EXPECT_EQ(Text("AchievementShow/Canvas/SafeArea/Date"), "March 5, 2025") << "the day it was first earned, not today";
    EXPECT_EQ(Count("[Achievements] FirstWin First Win"), 1u);
}

TEST_F(AchievementScreensTest, TheMedalColourTintsItsImagesAndOnlySomeIgnoreItsAlpha) {
    Boot();
    Data().achievements["FirstWin"] = engine::DateTime(2025, 3, 5, 18, 30, 0, engine::DateTimeKind::Local);
    OpenOnTop("MainMenu/Canvas/SafeArea/Pages/Page0/Achievements");
    Tap("Achievements/Canvas/SafeArea/Sections/Content/GamesWon/FirstWin");
    automation.Frames(3);
    // Alpha 0.5 separates the two kinds of image: the halo takes the whole colour, while the star
    // takes the red of 0.9 and keeps its own alpha of 1.
    const engine::Color halfGold{0.9f, 0.7f, 0.1f, 0.5f};
    EventBusSystem::EventBus::RaiseEvent<IMedalColorHandler>([halfGold](IMedalColorHandler& h) { h.OnSetColor(halfGold); });
    const engine::Color halo = automation.Find("AchievementShow/Canvas/SafeArea/MedalPanel/Halo")->GetComponent<engine::Image>()->color;
    const engine::Color star = automation.Find("AchievementShow/Canvas/SafeArea/Star#1")->GetComponent<engine::Image>()->color;
    EXPECT_FLOAT_EQ(halo.a, 0.5f);
    EXPECT_FLOAT_EQ(star.a, 1);
    EXPECT_FLOAT_EQ(star.r, 0.9f);
}

}  // namespace
