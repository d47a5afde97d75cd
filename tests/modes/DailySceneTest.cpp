/*
 * Drives the menu's calendar page by taps and object paths on dates fixed through the settings,
 * and checks its cells, its play button, the saved month and the trophy room. The tests set the
 * date before the app starts, put the month's record into the player's data after the start, and
 * only then open the page, because the calendar takes in both when it shows. One test goes the
 * whole way, from the last open day through a won game and back to the calendar, then over the
 * change of month. The rest look at single dates at the edges: a long month, a month already won,
 * a new year, and a year before the first trophies.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/ui/Layout.h"
#include "modes/DailyController.h"
#include "engine/ui/Selectable.h"
#include "support/GameSceneTest.h"

namespace {

// The closing slash lets the path of a child be appended as it stands; the page object itself is
// looked up without it.
constexpr const char* kCalendar = "MainMenu/Canvas/SafeArea/Pages/Page1/";

// The daily calendar on the menu's second page, opened by its tab on a fixed day, and the trophy
// room it feeds.
class DailySceneTest : public GameSceneTest {
protected:
    // The date may end in an offset such as +01:00. It is written before Boot or Relaunch, so that
    // the app starts on that day.
    void On(const std::string& date) {
        UseSettings(R"({"ServerTime": {"isUsingCustomDate": true, "customDate": ")" + date + R"("}})");
    }
    // The calendar reads the clock and the month's record when its page first shows in a visit of
    // the menu.
    void OpenCalendar() {
        Tap("MainMenu/Canvas/SafeArea/Tabs/Tab1");
        ASSERT_TRUE(automation.Find("MainMenu/Canvas/SafeArea/Pages/Page1")->activeInHierarchy());
    }
    // As after a game: a new visit of the menu, on its first page.
    void BackToMenu() {
        State().gameType = GameType::NewGame;
        engine::SceneManager::LoadScene("MainMenu");
        automation.Frames(2);
    }
    static std::string Calendar(const std::string& path) { return kCalendar + path; }
    // Counts up from 1, so DaysUpTo(3) gives 1, 2, 3, the form in which the month's record lists
    // its won days.
    static std::vector<int> DaysUpTo(int last) {
        std::vector<int> days(last);
        std::iota(days.begin(), days.end(), 1);
        return days;
    }
    engine::GameObject* Grid() const { return automation.Find(Calendar("Month/Grid")); }
    // Cells are named by the plain number, Day_3 and not Day_03. Tappable and Selected use the
    // result unchecked, so the day must exist in the month on show.
    engine::GameObject* Day(int day) const { return automation.Find(Calendar("Month/Grid/Day_") + std::to_string(day)); }
    bool Tappable(int day) const { return Day(day)->GetComponent<engine::Button>()->IsInteractable(); }
    bool Selected(int day) const { return Day(day)->FindChild("Selection")->activeSelf(); }
    float Alpha(const std::string& path) const { return automation.Find(path)->GetComponent<engine::CanvasGroup>()->alpha; }
};

// 1 March 2025 is a Saturday, the last column of a week that starts on Sunday. Six empty cells
// come first, so day 1 is child 6 and the grid holds 6 + 31 = 37 children.
TEST_F(DailySceneTest, MarchOf2025StartsOnASaturdayAfterSixEmptyCellsInSixRows) {
    On("2025-03-14T12:00:00");
    Boot();
    EXPECT_EQ(Text("MainMenu/Canvas/SafeArea/Pages/Page0/DailyChallenge/Date"), "March 14");
    // The tile on the first page is a second way to the calendar, beside the tab that OpenCalendar
    // taps.
    Tap("MainMenu/Canvas/SafeArea/Pages/Page0/DailyChallenge");
    ASSERT_TRUE(automation.Find("MainMenu/Canvas/SafeArea/Pages/Page1")->activeInHierarchy()) << "the tile opens the calendar's page";
    EXPECT_FALSE(automation.Find("MainMenu/Canvas/SafeArea/Pages/Page0")->activeInHierarchy());
    ASSERT_EQ(Grid()->childCount(), 37u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Grid()->GetChild(i)->name(), "Empty");
    EXPECT_EQ(Grid()->GetChild(6)->name(), "Day_1");
    EXPECT_EQ(Text(Calendar("Month/Grid/Day_31/Number")), "31");
    // 37 cells in rows of 7 are 6 rows: the height per row is the smaller side.
    const engine::Vector2 grid = engine::RectTransform::Of(*Grid()).size();
    // With a grid of 700 by 540, for example, the two candidates are 100 and 90; a cell of 90 lets
    // all six rows fit into the height.
    EXPECT_FLOAT_EQ(Grid()->GetComponent<engine::GridLayoutGroup>()->cellSize.x, std::min(grid.x / 7, grid.y / 6));
    EXPECT_EQ(Text(Calendar("Year")), "2025");
    EXPECT_EQ(automation.Find(Calendar("Trophy"))->GetComponent<engine::Image>()->sprite, "trophy_2024_03")
        << "a year without its own pictures shows those of 2024";
    // Today is selected, earlier days not yet won stay open, and days still to come are dimmed and
    // refuse taps.
    EXPECT_TRUE(Selected(14));
    EXPECT_TRUE(Tappable(1));
    EXPECT_FALSE(Tappable(15));
    EXPECT_FLOAT_EQ(Alpha(Calendar("Month/Grid/Day_15")), 0.5f);
}

TEST_F(DailySceneTest, WithEveryDayButTheLastWonOnlyThatDayPlaysAndItsWinEarnsTheMonthsTrophyOnce) {
    On("2025-02-28T12:00:00+01:00");
    Boot();
    // Year, month, not yet earned, and the days won: 27 of February's 28, so a single win
    // completes the month. This has to come before the page opens, or the calendar would work from
    // another record.
    Data().monthDailyGames = {2025, 2, false, DaysUpTo(27)};
    OpenCalendar();
    EXPECT_TRUE(Selected(28));
    for (int day = 1; day <= 27; ++day) {
        EXPECT_FALSE(Tappable(day)) << day;
        EXPECT_TRUE(Day(day)->FindChild("Completed")->activeSelf()) << day;
        EXPECT_FLOAT_EQ(Alpha(Calendar("Month/Grid/Day_") + std::to_string(day)), 0.5f);
    }
    EXPECT_TRUE(Tappable(28));
    std::string error;
    // The driver's own Tap reports a refusal through its return value, which is the expected
    // outcome here.
    EXPECT_FALSE(automation.Tap(Calendar("Month/Grid/Day_3"), error)) << "a won day cannot be tapped";
    automation.Frames(1);
    EXPECT_TRUE(Selected(28));

    Tap(Calendar("Play"));
    automation.Frames(3);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(State().gameType, GameType::Daily);
    // The game carries the day alone, at midnight local time, without the noon of the clock.
    EXPECT_EQ(State().dailyDateTime, engine::DateTime(2025, 2, 28, 0, 0, 0, engine::DateTimeKind::Local));
    EXPECT_EQ(State().GetCurrentDifficultySettings()->difficulty, Difficulty::Normal);
    EXPECT_EQ(State().currentGameSettings->dailyRepeatCount, 0);

    // Won through the end screen, its coins page skipped, the day is booked and the menu comes
    // back on the calendar, where nothing is left to play.
    WinByTaps();
    Tap("Game/GameWin/WinPanel/Card/Buttons/Next");
    automation.Seconds(3);
    Tap("Game/GameWin/CoinsPage/SafeArea/Buttons/Skip");
    // The skipped page needs about a second to go away before the result buttons can be tapped.
    automation.Seconds(1.1);
    Tap("Game/GameWin/WinPanel/Card/Buttons/MainMenu");
    automation.Frames(3);
    CloseMedals();
    ASSERT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr);
    EXPECT_TRUE(automation.Find("MainMenu/Canvas/SafeArea/Pages/Page1")->activeInHierarchy()) << "after a daily the menu opens on the calendar";
    EXPECT_FALSE(automation.Find("MainMenu/Canvas/SafeArea/Pages/Page0")->activeInHierarchy());
    EXPECT_TRUE(Day(28)->FindChild("Completed")->activeSelf());
    EXPECT_FALSE(Tappable(28));
    EXPECT_FALSE(automation.Find(Calendar("Play"))->GetComponent<engine::Button>()->IsInteractable());
    std::string days;
    // The comma goes before every number but the first, giving 1,2,3 and so on up to 28 without
    // spaces, to match the array as the save file writes it.
    for (int day : DaysUpTo(28)) days += (days.empty() ? "" : ",") + std::to_string(day);
    const std::string file = SaveFileText();
    EXPECT_NE(file.find(R"("completedDailys":[)" + days + "]"), std::string::npos) << file;
    // The calendar opened again with the month complete: February's trophy, at once.
    EXPECT_EQ(Data().allTrophies, (std::vector<PlayerData::Trophies>{{2025, 2}}));
    EXPECT_TRUE(Data().monthDailyGames.isEarned);

    // On the 1st of March the calendar starts March; February stays awarded once.
    On("2025-03-01T09:00:00+01:00");
    // February was saved as already earned. The first opening in March must add no second trophy
    // and must leave an empty, unearned record for the new month.
    Relaunch();
    OpenCalendar();
    EXPECT_EQ(Data().allTrophies, (std::vector<PlayerData::Trophies>{{2025, 2}}));
    EXPECT_EQ(Data().monthDailyGames, (PlayerData::MonthDailyGames{2025, 3, false, {}}));
    EXPECT_TRUE(Selected(1));
    // Another visit of the menu makes the calendar go through its record again, the moment at
    // which a repeated award would show.
    BackToMenu();
    OpenCalendar();
    EXPECT_EQ(Data().allTrophies.size(), 1u) << "the month is awarded once";

    // The button to the trophy room lies on the first page, so the menu has to turn back to it.
    Tap("MainMenu/Canvas/SafeArea/Tabs/Tab0");
    OpenOnTop("MainMenu/Canvas/SafeArea/Pages/Page0/Trophies");
    const std::string year = "Trophies/Canvas/SafeArea/Years/Content/Year_2025";
    EXPECT_EQ(Text(year + "/Year"), "2025");
    // Full opacity marks an earned trophy and half opacity one still to win. Rows hold three
    // months, so January and February share Row#1 and December is in Row#4.
    EXPECT_FLOAT_EQ(Alpha(year + "/Row#1/Trophy_2"), 1);
    EXPECT_FLOAT_EQ(Alpha(year + "/Row#1/Trophy_1"), 0.5f);
    EXPECT_FLOAT_EQ(Alpha("Trophies/Canvas/SafeArea/Years/Content/Year_2024/Row#1/Trophy_2"), 0.5f) << "only February of 2025";
    EXPECT_EQ(Text(year + "/Row#1/Trophy_2/Month"), "February");
}

TEST_F(DailySceneTest, WithEveryDayUpToTodayWonNothingCanStart) {
    On("2025-12-10T12:00:00");
    Boot();
    Data().monthDailyGames = {2025, 12, false, DaysUpTo(10)};
    OpenCalendar();
    EXPECT_FALSE(automation.Find(Calendar("Play"))->GetComponent<engine::Button>()->IsInteractable());
    // Called directly, past the disabled button, so StartDaily itself has to refuse when no day is
    // selected.
    automation.Find("MainMenu/Canvas/SafeArea/Pages/Page1")->GetComponent<DailyController>()->StartDaily();
    automation.Frames(3);
    EXPECT_EQ(Game(), nullptr);
    for (int day = 1; day <= 31; ++day) EXPECT_FALSE(Selected(day)) << day;
}

TEST_F(DailySceneTest, DecemberWonWhenTheCalendarOpensInJanuaryAwardsItAndTheRoomGainsAYear) {
    On("2026-01-02T10:00:00");
    Boot();
    // The month is complete but was never awarded. When the calendar turns to January it has to
    // judge this old record before replacing it, or the trophy would be lost.
    Data().monthDailyGames = {2025, 12, false, DaysUpTo(31)};
    OpenCalendar();
    EXPECT_EQ(Data().allTrophies, (std::vector<PlayerData::Trophies>{{2025, 12}}));
    Tap("MainMenu/Canvas/SafeArea/Tabs/Tab0");
    OpenOnTop("MainMenu/Canvas/SafeArea/Pages/Page0/Trophies");
    engine::GameObject* years = automation.Find("Trophies/Canvas/SafeArea/Years/Content");
    // The room lists the years from 2024 to the current one, oldest first: 2024, 2025 and 2026
    // make three, and the newest is child 2.
    ASSERT_EQ(years->childCount(), 3u);
    EXPECT_EQ(years->GetChild(2)->name(), "Year_2026");
    EXPECT_FLOAT_EQ(Alpha("Trophies/Canvas/SafeArea/Years/Content/Year_2025/Row#4/Trophy_12"), 1);
    EXPECT_FLOAT_EQ(Alpha("Trophies/Canvas/SafeArea/Years/Content/Year_2026/Row#4/Trophy_12"), 0.5f);
}

TEST_F(DailySceneTest, BeforeTwoThousandTwentyFourTheRoomIsEmpty) {
    On("2023-06-01T10:00:00");
    Boot();
    OpenOnTop("MainMenu/Canvas/SafeArea/Pages/Page0/Trophies");
    // The list starts at 2024, so a clock in 2023 leaves no year to show.
    EXPECT_EQ(automation.Find("Trophies/Canvas/SafeArea/Years/Content")->childCount(), 0u);
}

}  // namespace
