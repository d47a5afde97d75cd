#include <gtest/gtest.h>

#include <string>

#include "core/GameInfoText.h"
#include "devtools/DEVGameInfo.h"
#include "devtools/DEVLogs.h"
#include "devtools/DEVMainMenu.h"
#include "devtools/DebugPercentController.h"
#include "devtools/DevelopmentController.h"
#include "devtools/DevelopmentMode.h"
#include "devtools/qorvel/DEVFoldingPanel.h"
#include "devtools/qorvel/QorvelManager.h"
#include "engine/Scene.h"
#include "scenes/GameScenes.h"
#include "support/GameSceneTest.h"
#include "support/TestHttpServer.h"

namespace {

const std::string kPanel = "DontDestroyOnLoad/DevelopmentPanel/SafeArea/";
const std::string kSections = kPanel + "Panel/Sections/Content/";

// The game booted to the menu, and the panel opened as the privacy-policy button opens it.
class DeveloperPanelTest : public GameSceneTest {
protected:
    void OpenPanel() {
        if (!entry.Get()) {
            auto& mode = engine::SceneManager::GetActiveScene()->CreateRoot("Entry").AddComponent<DevelopmentMode>();
            mode.panelTemplate = scenes::BuildDevelopmentPanel;
            entry = &mode;
        }
        entry.Get()->Init();
        automation.Frames(2);
    }
    template <class T>
    T& Part(const std::string& path) {
        engine::GameObject* object = automation.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }
    int Panels() {
        int count = 0;
        for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes())
            for (const auto& root : scene->rootObjects()) count += root->name() == "DevelopmentPanel";
        for (const auto& root : engine::SceneManager::KeepAliveScene().rootObjects()) count += root->name() == "DevelopmentPanel";
        return count;
    }
    // A new game from the menu, the panel out of the way meanwhile.
    void StartGame() {
        Tap(kPanel + "Button");
        StartFromMenu("Easy");
        Tap(kPanel + "Button");
    }
    // Back to the menu from a game with the back key, which leaves the game saved.
    void ToMenu() {
        automation.KeyBack();
        automation.Seconds(0.5);
        ASSERT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr);
        CloseMedals();
    }
    // The one field of each post the server received.
    static std::vector<std::pair<std::string, std::string>> Posts(const std::vector<TestHttpServer::Request>& requests) {
        std::vector<std::pair<std::string, std::string>> posts;
        for (const auto& request : requests) {
            auto fields = FormFields(request.body);
            EXPECT_EQ(fields.size(), 1u);
            posts.push_back(fields.front());
        }
        return posts;
    }

    engine::Handle<DevelopmentMode> entry;
};

}  // namespace

// A second press of the entry leaves the first panel alone; the copy goes at its first frame
// without a log capture behind it, and the first outlives every scene load.
TEST_F(DeveloperPanelTest, OnePanelRemainsOverEverySceneAndCapturesEachLineOnce) {
    Boot();
    OpenPanel();
    qorvel::QorvelManager* first = qorvel::QorvelManager::instance.Get();
    ASSERT_NE(first, nullptr);
    OpenPanel();
    EXPECT_EQ(qorvel::QorvelManager::instance.Get(), first);
    EXPECT_EQ(Panels(), 1);

    engine::Debug::Log("one line");
    int stored = 0;
    for (const std::string& line : DEVLogs::allLogs.Lines()) stored += line == "[Log] one line";
    EXPECT_EQ(stored, 1);

    StartGame();
    EXPECT_EQ(Panels(), 1);
    EXPECT_TRUE(Shown(kPanel + "Panel"));
}

// A drag moves the button and its release toggles nothing; the next plain click does.
TEST_F(DeveloperPanelTest, DraggingTheButtonMovesItWithoutTogglingThePanel) {
    Boot();
    OpenPanel();
    engine::Vector3 before = automation.Find(kPanel + "Button")->transform().position();
    Drag(kPanel + "Button", "MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/NewGame");
    automation.Frames(1);
    EXPECT_NE(automation.Find(kPanel + "Button")->transform().position().y, before.y);
    EXPECT_TRUE(Shown(kPanel + "Panel"));
    EXPECT_FALSE(Part<DevelopmentController>(kPanel + "Button").isDragging);
    Tap(kPanel + "Button");
    EXPECT_FALSE(Shown(kPanel + "Panel"));
    Tap(kPanel + "Button");
    EXPECT_TRUE(Shown(kPanel + "Panel"));
}

// The sections fold from their headers; the game info shows only while a game is loaded.
TEST_F(DeveloperPanelTest, SectionsFoldAndTheGameInfoShowsOnlyInAGame) {
    Boot();
    OpenPanel();
    EXPECT_FALSE(Shown(kSections + "GameInfo"));
    EXPECT_TRUE(Shown(kSections + "DeveloperMenu/Content"));
    Tap(kSections + "DeveloperMenu/Header");
    EXPECT_FALSE(Shown(kSections + "DeveloperMenu/Content"));
    EXPECT_FLOAT_EQ(automation.Find(kSections + "DeveloperMenu/Header/Fold")->transform().localRotation(), 0);
    Tap(kSections + "DeveloperMenu/Header");
    EXPECT_TRUE(Shown(kSections + "DeveloperMenu/Content"));
    EXPECT_FLOAT_EQ(automation.Find(kSections + "DeveloperMenu/Header/Fold")->transform().localRotation(), -90);

    StartGame();
    EXPECT_TRUE(Shown(kSections + "GameInfo"));
    ToMenu();
    EXPECT_FALSE(Shown(kSections + "GameInfo"));
}

// The replay plays on the panel's own copy of the last started game; the saved game keeps its record.
TEST_F(DeveloperPanelTest, TheReplayPlaysACopyOfTheLastGameAndTheSavedGameKeepsItsRecord) {
    Boot();
    OpenPanel();
    const std::string replay = kSections + "DeveloperMenu/Content/Replay";
    EXPECT_FALSE(Part<engine::Button>(replay).IsInteractable()) << "no game recorded yet";

    StartGame();
    ToMenu();
    Tap(kPanel + "Button");
    Tap("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Continue");
    automation.Seconds(0.6);
    Tap(kPanel + "Button");
    ASSERT_NE(Game(), nullptr);
    const PlayerData::CurrentGame continued = *State().currentGameSettings;
    EXPECT_EQ(State().currentGameSettingsDEV->gameType, GameType::Continue);
    EXPECT_EQ(State().currentGameSettingsDEV->mapSeed, continued.mapSeed);
    EXPECT_NE(State().currentGameSettingsDEV.get(), State().currentGameSettings.get());
    EXPECT_EQ(Text(kSections + "GameInfo/Content/Info"), GameInfoText(continued, GameType::Continue));
    automation.Seconds(2);
    ToMenu();
    ASSERT_NE(Data().currentGame, nullptr);
    const PlayerData::CurrentGame saved = *Data().currentGame;
    Tap(kSections + "DeveloperMenu/Content/Refresh");
    EXPECT_TRUE(Part<engine::Button>(replay).IsInteractable());
    EXPECT_EQ(Text(kSections + "DeveloperMenu/Content/RecentGame"), "Recent game found. Ready to replay");

    Tap(replay);
    automation.Seconds(0.6);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(State().gameType, GameType::DEV);
    EXPECT_EQ(State().currentGameSettings->mapSeed, continued.mapSeed);
    EXPECT_EQ(State().currentGameSettings->mapIndex, continued.mapIndex);
    automation.Seconds(3);
    ToMenu();
    const PlayerData::CurrentGame after = *Data().currentGame;
    EXPECT_EQ(after.gameType, saved.gameType);
    EXPECT_EQ(after.mapSeed, saved.mapSeed);
    EXPECT_EQ(after.generationSeed, saved.generationSeed);
    EXPECT_EQ(after.mapIndex, saved.mapIndex);
    EXPECT_EQ(after.time, saved.time) << "the replay's time reaches neither the saved game";
}

// A slider moved to 10 hides a tenth of the next Easy board's numbers; coins come saved or unsaved.
TEST_F(DeveloperPanelTest, TheHiddenShareSliderAndTheCurrencyButtons) {
    Boot();
    OpenPanel();
    const std::string easy = kSections + "HiddenShare/Content/Easy/";
    Tap(kSections + "HiddenShare/Header");
    const int shipped = State().GetDifficultySettings(Difficulty::Easy)->percentToHide;
    EXPECT_EQ(Text(easy + "Percent"), engine::Format("{0}%", shipped));
    Part<engine::Slider>(easy + "Slider").SetValue(10.7f);
    EXPECT_EQ(Text(easy + "Percent"), "10%");
    EXPECT_EQ(State().GetDifficultySettings(Difficulty::Easy)->percentToHide, 10);

    const int coins = Data().currency[Currency::Coins];
    Tap(kSections + "Currencies/Header");
    Tap(kSections + "Currencies/Content/AddCoins");
    Tap(kSections + "Currencies/Content/AddHint");
    EXPECT_EQ(Data().currency[Currency::Coins], coins + 120);
    EXPECT_EQ(SaveFileText().find(engine::Format("\"Coins\":{0}", coins + 120)), std::string::npos);
    Tap(kSections + "Currencies/Content/AddCoinsSaved");
    EXPECT_EQ(Data().currency[Currency::Coins], coins + 1120);
    EXPECT_NE(SaveFileText().find(engine::Format("{0}", coins + 1120)), std::string::npos);

    StartGame();
    EXPECT_EQ(Game()->currentDifficultySettings.percentToHide, 10);
}

// The developer menu posts the lines to the developer-log form, the log page with the save record
// to the error-report form; the test error feeds the scene's reporter.
TEST_F(DeveloperPanelTest, TheMenuAndTheLogPageSendToTheirFormsAndTheTestErrorIsReported) {
    TestHttpServer server(200);
    UseSettings(R"({"WebForms": {"ErrorReportForm": ")" + server.Url("/error") + R"(", "DeveloperLogForm": ")" +
                server.Url("/developer") + R"("}})");
    Boot();
    OpenPanel();
    engine::Debug::Log("before the sends");
    Tap(kSections + "DeveloperMenu/Content/SendLogs");
    auto first = server.WaitFor(1);
    EXPECT_EQ(first[0].path, "/developer");
    EXPECT_EQ(Posts(first)[0].first, "entry.518504410");
    EXPECT_NE(Posts(first)[0].second.find("[Log] before the sends"), std::string::npos);
    EXPECT_EQ(Posts(first)[0].second.find("[DATA] "), std::string::npos);

    Tap(kSections + "DeveloperMenu/Content/TestError");
    auto second = server.WaitFor(2);
    EXPECT_EQ(second[1].path, "/error");
    EXPECT_NE(Posts(second)[1].second.find("[Error] Test Error "), std::string::npos);
    EXPECT_NE(Posts(second)[1].second.find("[GameInfo]"), std::string::npos);

    Tap(kSections + "Log/Header");
    Tap(kSections + "Log/Content/Send");
    auto third = server.WaitFor(3);
    EXPECT_EQ(third[2].path, "/error");
    EXPECT_EQ(Posts(third)[2].first, "entry.2012485369");
    EXPECT_NE(Posts(third)[2].second.find("\n[DATA] {"), std::string::npos);
    EXPECT_NE(Text(kSections + "Log/Content/Lines").find("[DATA] {"), std::string::npos);
}
