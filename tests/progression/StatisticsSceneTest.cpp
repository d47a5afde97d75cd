/*
 * Drives the statistics page in the running game: the tabs choose which saved record is shown, and
 * the reset goes through a question first. Known records are placed in the live data before the
 * page opens, and the tests read the labels back through the automation driver. After a reset the
 * save file is searched as text.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/GameSceneTest.h"

namespace {

// The statistics page over saved records, its tabs and its reset behind a question.
class StatisticsSceneTest : public GameSceneTest {
protected:
    // The records go in after the boot and before the page opens, so the page finds them when it
    // first fills its labels. Hard and Insane are left untouched.
    void SetUp() override {
        GameSceneTest::SetUp();
        Boot();
        Data().allStatistics[Difficulty::Easy] = {8, 3, true, 65, 231};
        Data().allStatistics[Difficulty::Normal] = {5, 2, true, 100, 231};
        Data().allTrophies = {{2025, 2}};
        Data().achievements["FirstWin"] = engine::DateTime(2025, 3, 5);
        OpenOnTop("MainMenu/Canvas/SafeArea/Pages/Page0/Statistics");
    }
    // Returns the values in the order of the row names, which the expected lists must follow.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const char* row : {"GamesStarted", "GamesWon", "WinRate", "BestTime", "AverageTime"})
            texts.push_back(automation.Find(std::string("Statistics/Canvas/SafeArea/Record/") + row + "/Value")->GetComponent<engine::Text>()->text);
        return texts;
    }
    // The indicator's horizontal scale tells the selected tab: 1 when chosen, 0 when not.
    float Bar(const char* tab) const {
        return automation.Find(std::string("Statistics/Canvas/SafeArea/Tabs/") + tab + "/Indicator")->transform().localScale().x;
    }
    bool Asking() const { return automation.Find("Statistics/Canvas/ResetQuestion")->activeSelf(); }
};

TEST_F(StatisticsSceneTest, OpensOnEasyAndEachTabShowsItsRecord) {
    // The average is 231 / 3 = 77 seconds, shown as 01:17.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"8", "3", "38%", "01:05", "01:17"}));
    // The indicator changes over time, so its scale is read only after half a second, whereas the
    // texts change at once.
    automation.Seconds(0.5);
    EXPECT_FLOAT_EQ(Bar("Easy"), 1);
    EXPECT_FLOAT_EQ(Bar("Medium"), 0);
    // The tab named Medium shows the record stored under Difficulty::Normal.
    Tap("Statistics/Canvas/SafeArea/Tabs/Medium");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"5", "2", "40%", "01:40", "01:55"}));
    automation.Seconds(0.5);
    EXPECT_FLOAT_EQ(Bar("Easy"), 0);
    EXPECT_FLOAT_EQ(Bar("Medium"), 1);
    Tap("Statistics/Canvas/SafeArea/Tabs/Hard");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "0", "-", "-", "-"}));
}

TEST_F(StatisticsSceneTest, TheResetAsksFirstThenZeroesFourRecordsAndKeepsMedalsAndTrophies) {
    Tap("Statistics/Canvas/SafeArea/Reset");
    EXPECT_TRUE(Asking());
    Tap("Statistics/Canvas/ResetQuestion/Card/No");
    EXPECT_FALSE(Asking());
    EXPECT_EQ(Data().allStatistics[Difficulty::Easy].gamesStarted, 8) << "declined: nothing is reset";

    Tap("Statistics/Canvas/SafeArea/Reset");
    Tap("Statistics/Canvas/ResetQuestion/Card/Yes");
    EXPECT_FALSE(Asking());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "0", "-", "-", "-"}));
    const std::string file = SaveFileText();
    const std::string zero = R"({"gamesStarted":0,"gamesWon":0,"isBestTimeSet":false,"bestTime":0,"totalTime":0})";
    // The zeroed records are matched as one unbroken piece of text, so their order and the absence
    // of spaces matter too.
    EXPECT_NE(file.find(R"("allStatistics":{"Easy":)" + zero + R"(,"Normal":)" + zero + R"(,"Hard":)" + zero + R"(,"Insane":)" + zero + "}"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find(R"("allTrophies":[{"year":2025,"month":2}])"), std::string::npos) << file;
    EXPECT_NE(file.find(R"("FirstWin":)"), std::string::npos) << file;
}

}  // namespace
