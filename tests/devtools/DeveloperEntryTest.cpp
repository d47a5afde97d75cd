/*
 * Walks one booted game from the settings page into the developer panel, then through a replay, a
 * changed hidden share, added coins and two sends to a local HTTP server. The fixture's helpers
 * scroll a control into view before tapping it, fold the panel away while the menu beneath is
 * used, and pick out posts by path. The steps are one chain over shared game state, so their order
 * matters: the replay needs the game that was started and left before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Device.h"
#include "engine/ui/Selectable.h"
#include "support/GameSceneTest.h"
#include "support/TestHttpServer.h"

namespace {

constexpr const char* kPage = "MainMenu/Canvas/SafeArea/Pages/Page2/Settings/List/Content";
const std::string kPanel = "DontDestroyOnLoad/DevelopmentPanel/SafeArea/";
const std::string kSections = kPanel + "Panel/Sections/Content/";

// The whole road to the developer panel, as a maker takes it: the entry switched on by the user's
// settings, the name typed on the settings page and the region chosen from the list.
class DeveloperEntryTest : public GameSceneTest {
protected:
    // Scrolls a piece of the settings page to the middle of its list and taps it.
    void TapOnPage(const std::string& below) {
        engine::RectTransform& content = engine::RectTransform::Of(*automation.Find(kPage));
        const float viewport = engine::RectTransform::Of(*content.gameObject().parent()).worldRect().Center().y;
        const float piece = engine::RectTransform::Of(*automation.Find(std::string(kPage) + "/" + below)).worldRect().Center().y;
        // Shifts the content by the gap between the two centres: with the viewport's centre at 300
        // and the piece at 120, y grows by 180 and the piece lands in the middle.
        content.SetAnchoredPosition({0, content.anchoredPosition().y + viewport - piece});
        automation.Frames(2);
        Tap(std::string(kPage) + "/" + below);
    }
    // The panel out of the way while `act` taps what lies under it.
    template <class Act>
    void UnderThePanel(Act act) {
        // One button both closes and reopens the panel, so the panel must be open on entry; if it
        // were closed, this tap would open it over what `act` wants to reach.
        Tap(kPanel + "Button");
        act();
        Tap(kPanel + "Button");
    }
    // The one field of each post to `path`.
    static std::vector<std::pair<std::string, std::string>> PostsTo(const std::vector<TestHttpServer::Request>& requests,
                                                                   const std::string& path) {
        // Both forms share one server, whose request list mixes their posts, so the path is what
        // tells them apart.
        std::vector<std::pair<std::string, std::string>> posts;
        for (const auto& request : requests)
            if (request.path == path) posts.push_back(FormFields(request.body).front());
        return posts;
    }
};

}  // namespace

TEST_F(DeveloperEntryTest, FromThePrivacyButtonThroughAReplayTheTweaksAndBothSends) {
    TestHttpServer server(200);
    UseSettings(R"({"PrivacyPolicy": {"URL": "https://equagrid.test/privacy", "isDevModeCanBeEnabled": true,
                                      "playerNameAccess": "QRV-2024", "regionAccess": "France"},
                    "WebForms": {"ErrorReportForm": ")" + server.Url("/error") + R"(", "DeveloperLogForm": ")" +
                server.Url("/developer") + R"("}})");
    Boot();
    engine::Device::Reset();
    Tap("MainMenu/Canvas/SafeArea/Tabs/Tab2");
    automation.Frames(2);
    TapOnPage("Profile/NameField");
    automation.Find(std::string(kPage) + "/Profile/NameField")->GetComponent<engine::InputField>()->OnTextInput("QRV-2024");
    TapOnPage("Profile/SaveName");
    ASSERT_EQ(Data().playerName, "QRV-2024");
    // Loaded on top of the menu rather than in its place, so the settings page is still there to
    // go on with after the unload.
    engine::SceneManager::LoadScene("Region", engine::LoadSceneMode::Additive);
    automation.Seconds(0.5);
    Tap("Region/Canvas/SafeArea/List/Content/Row#2");
    ASSERT_EQ(Data().region, "France");
    engine::SceneManager::UnloadScene("Region");
    automation.Seconds(0.5);

    TapOnPage("PrivacyPolicy");
    automation.Frames(2);
    ASSERT_NE(automation.Find(kPanel + "Panel"), nullptr) << "the entry opened no panel";
    // A refused entry would open the privacy page, so the empty list shows that the panel came
    // instead of the page, not along with it.
    EXPECT_TRUE(engine::Device::openedURLs().empty());

    std::string error;
    ASSERT_TRUE(automation.Drag(kPanel + "Button", "MainMenu/Canvas/SafeArea/Tabs/Tab1", error)) << error;
    automation.Frames(1);
    EXPECT_TRUE(automation.Find(kPanel + "Panel")->activeInHierarchy()) << "a drag never toggles the panel";

    UnderThePanel([&] {
        Tap("MainMenu/Canvas/SafeArea/Tabs/Tab0");
        StartFromMenu("Easy");
    });
    const PlayerData::CurrentGame casual = *State().currentGameSettings;
    automation.KeyBack();
    automation.Seconds(0.5);
    CloseMedals();
    // A copy taken after leaving the game, so the replay can't alter the values that the three
    // checks after it compare with.
    const PlayerData::CurrentGame saved = *Data().currentGame;
    // Refresh goes first to make the menu notice the game just played; with no game recorded the
    // replay button can't be pressed.
    Tap(kSections + "DeveloperMenu/Content/Refresh");
    Tap(kSections + "DeveloperMenu/Content/Replay");
    automation.Seconds(0.6);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(State().gameType, GameType::DEV);
    EXPECT_EQ(State().currentGameSettings->mapSeed, casual.mapSeed);
    automation.KeyBack();
    automation.Seconds(0.5);
    CloseMedals();
    EXPECT_EQ(Data().currentGame->gameType, saved.gameType);
    EXPECT_EQ(Data().currentGame->mapSeed, saved.mapSeed);
    EXPECT_EQ(Data().currentGame->time, saved.time);

    Tap(kSections + "HiddenShare/Header");
    Tap(kSections + "HiddenShare/Content/Easy/Slider");
    EXPECT_EQ(automation.Find(kSections + "HiddenShare/Content/Easy/Percent")->GetComponent<engine::Text>()->text, "50%");
    UnderThePanel([&] { StartFromMenu("Easy"); });
    EXPECT_EQ(Game()->currentDifficultySettings.percentToHide, 50);

    const int coins = Data().currency[Currency::Coins];
    Tap(kSections + "Currencies/Header");
    Tap(kSections + "Currencies/Content/AddCoins");
    EXPECT_EQ(Data().currency[Currency::Coins], coins + 120);

    Tap(kSections + "DeveloperMenu/Content/SendLogs");
    server.WaitUntil([](const auto& all) { return PostsTo(all, "/developer").size() == 1; });
    Tap(kSections + "Log/Header");
    Tap(kSections + "Log/Content/Send");
    auto requests = server.WaitUntil([](const auto& all) {
        return PostsTo(all, "/developer").size() == 1 && !PostsTo(all, "/error").empty();
    });
    const auto developer = PostsTo(requests, "/developer");
    ASSERT_EQ(developer.size(), 1u);
    EXPECT_EQ(developer[0].first, "entry.518504410");
    EXPECT_NE(developer[0].second.find("[Log] "), std::string::npos);
    EXPECT_EQ(developer[0].second.find("[DATA] "), std::string::npos);
    // The scene's error reporter posts to this path too, so the number of reports isn't fixed and
    // the newest one is read; the developer path has to hold exactly one.
    const auto reports = PostsTo(requests, "/error");
    EXPECT_EQ(reports.back().first, "entry.2012485369");
    EXPECT_NE(reports.back().second.find("\n[DATA] {"), std::string::npos);
}
