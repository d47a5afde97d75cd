/*
 * Drives the leaderboard and region screens through taps and compares them with the controller,
 * the save file and the log. SetUp opens the leaderboard from the main menu on a fixed date, so
 * the generated entries are the same in each run. The first test switches tabs repeatedly to look
 * for duplicated rows. The second chooses a region and follows it through the save, the header,
 * the row marks and the Country tab.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Localization.h"
#include "progression/LeaderboardController.h"
#include "progression/SelectRegion.h"
#include "support/GameSceneTest.h"

namespace {

// The leaderboard and region screens in the whole game on a fixed day, played through the driver.
class LeaderboardSceneTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // The date must be in the settings before Boot, since the game starts its modules from
        // there on.
        UseSettings(R"({"ServerTime": {"isUsingCustomDate": true, "customDate": "2025-03-14T12:00:00"}})");
        Boot();
        OpenOnTop("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Leaderboard");
    }
    // Leaves out hidden rows and rows already being destroyed, so that the count after a tab
    // change covers just the rows of the current list. The pointers are good only until the list
    // is made again.
    std::vector<engine::GameObject*> Rows() const {
        std::vector<engine::GameObject*> rows;
        for (const auto& row : automation.Find("Leaderboard/Canvas/SafeArea/List/Rows/Content")->children())
            if (row->activeSelf() && !row->isDestroying()) rows.push_back(row.get());
        return rows;
    }
    // The child and its Text must exist; neither lookup is checked.
    static std::string RowText(engine::GameObject& row, const char* child) {
        return row.FindChild(child)->GetComponent<engine::Text>()->text;
    }
    // Counts the player too. An entry without a region equals no string and is not counted.
    int CountrySize(const std::string& region) {
        int n = 0;
        for (const LeaderboardPlayer& p : LeaderboardController::Instance().GetLeaderboardPlayers()) n += p.region == region;
        return n;
    }
    std::string Localized(const char* key) const {
        return engine::LocalizationSystem::Main().GetLocalizedString("GoogleTable", key);
    }
};

TEST_F(LeaderboardSceneTest, OpensWithEveryRowAndBothTabsKeepThePlayerOnce) {
    ASSERT_EQ(Rows().size(), 400u);
    // Copied out of the save record, because the name is compared with row texts to the end of the
    // test.
    const std::string me = *Data().playerName;
    EXPECT_EQ(Text("Leaderboard/Canvas/SafeArea/Player/Row/Name"), me);
    EXPECT_EQ(RowText(*Rows()[0], "Score"), std::to_string(LeaderboardController::Instance().GetTopPlayer().score));
    EXPECT_TRUE(Rows()[0]->FindChild("Medal")->activeSelf());
    // Index 3 is the first row after the three medals and shows its rank counted from one.
    EXPECT_EQ(RowText(*Rows()[3], "Place"), "4");

    Tap("Leaderboard/Canvas/SafeArea/Tabs/Country");
    ASSERT_EQ(Rows().size(), 1u) << "a player without a region is alone on the Country tab";
    EXPECT_EQ(RowText(*Rows()[0], "Name"), me);
    EXPECT_TRUE(automation.Find("Leaderboard/Canvas/SafeArea/Tabs/Country/Selected")->activeSelf());
    EXPECT_FALSE(automation.Find("Leaderboard/Canvas/SafeArea/Tabs/World/Selected")->activeSelf());

    // Each switch rebuilds the list and each GetTopPlayer reads the players again; a player entry
    // added by any of them would raise the counts below.
    for (int i = 0; i < 3; ++i) {
        Tap("Leaderboard/Canvas/SafeArea/Tabs/World");
        Tap("Leaderboard/Canvas/SafeArea/Tabs/Country");
        LeaderboardController::Instance().GetTopPlayer();
    }
    Tap("Leaderboard/Canvas/SafeArea/Tabs/World");
    // Fetched after the last tap, as earlier row pointers belong to lists since replaced.
    std::vector<engine::GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 400u);
    int mine = 0;
    size_t rank = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        if (RowText(*rows[i], "Name") == me) {
            ++mine;
            rank = i + 1;
        }
    EXPECT_EQ(mine, 1) << "the player is listed once";
    // The rank comes from the row's position, index + 1, and must agree with the text in the
    // separate player row.
    EXPECT_EQ(Text("Leaderboard/Canvas/SafeArea/Player/Row/Place"), std::to_string(rank)) << "the player's own row repeats the rank";
}

TEST_F(LeaderboardSceneTest, ChoosingARegionSavesItAndTheHeaderFollowsInTheSameFrame) {
    Tap("Leaderboard/Canvas/SafeArea/Tabs/Country");
    EXPECT_EQ(Text("Leaderboard/Canvas/SafeArea/Region/RegionInfo"), Localized("ChooseRegion"));
    EXPECT_EQ(automation.Find("Leaderboard/Canvas/SafeArea/Region/Flag")->GetComponent<engine::Image>()->sprite, "flag_default");
    OpenOnTop("Leaderboard/Canvas/SafeArea/Region");
    engine::GameObject* content = automation.Find("Region/Canvas/SafeArea/List/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->childCount(), 9u);
    // Collects the regions of the rows whose mark is on. It holds the content pointer, so it may
    // be called only while the Region screen is open.
    auto marked = [content] {
        std::vector<std::string> names;
        for (const auto& row : content->children())
            if (row->FindChild("Selected")->activeSelf()) names.push_back(row->GetComponent<SelectRegion>()->region);
        return names;
    };
    EXPECT_TRUE(marked().empty()) << "a new player has no region";

    // Chosen by the row's own operation: nothing may wait for a frame.
    content->GetChild(2)->GetComponent<SelectRegion>()->Select();
    // Select has just returned and no frame has run, so the file, the header text, the flag and
    // the mark must all have changed within that call.
    EXPECT_NE(SaveFileText().find("\"region\":\"Germany\""), std::string::npos);
    EXPECT_EQ(Text("Leaderboard/Canvas/SafeArea/Region/RegionInfo"), "Germany");
    EXPECT_EQ(automation.Find("Leaderboard/Canvas/SafeArea/Region/Flag")->GetComponent<engine::Image>()->sprite, "flag_DE");
    EXPECT_EQ(marked(), (std::vector<std::string>{"Germany"}));

    // Saves are counted from the log before and after the tap, so those made earlier do not
    // matter. Row#3 is the same row as child index 2, which is why Germany stays marked.
    size_t saves = 0;
    for (const Line& line : logs) saves += line.message == "[Data Storage] Saved";
    Tap("Region/Canvas/SafeArea/List/Content/Row#3");
    size_t savesAfter = 0;
    for (const Line& line : logs) savesAfter += line.message == "[Data Storage] Saved";
    EXPECT_EQ(savesAfter, saves + 1) << "choosing the chosen row saves again";
    EXPECT_EQ(marked(), (std::vector<std::string>{"Germany"}));

    CloseOnTop("Region/Canvas/SafeArea/TitleBar/Close");
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Region"), nullptr);
    EXPECT_EQ(Rows().size(), 1u) << "the Country tab is made again only when it is chosen";
    Tap("Leaderboard/Canvas/SafeArea/Tabs/Country");
    // The player now has the region Germany and is counted on both sides of the comparison.
    EXPECT_EQ(static_cast<int>(Rows().size()), CountrySize("Germany"));
    // Guards the line above, which would also hold if the player were still alone.
    EXPECT_GT(Rows().size(), 1u);

    engine::LocalizationSystem::Main().SetSelectedLocale({"de", "Deutsch"});
    EXPECT_EQ(Text("Leaderboard/Canvas/SafeArea/Region/RegionInfo"), "Germany") << "the region's name in every language";
    // The tab label is translated while the region name stays as saved, both directly after the
    // locale changes.
    EXPECT_EQ(Text("Leaderboard/Canvas/SafeArea/Tabs/World/Label"), "Welt");
}

}  // namespace
