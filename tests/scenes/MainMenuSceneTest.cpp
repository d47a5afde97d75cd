/*
 * Plays the game through an automation driver and checks, after each step, the widgets shown, the
 * scenes loaded, the live state and the text of the save. The first test carries one save from the
 * onboarding through two wins, so its stages depend on the balances, times and map seed left by
 * the ones before and cannot be reordered. The fixture holds the checks that both wins share. The
 * second test boots on its own and follows the tab bar through page changes and a change of theme.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/GameSceneTest.h"

namespace {

// The three prefixes end in a slash, so what is appended to them starts without one.
constexpr const char* kPage = "MainMenu/Canvas/SafeArea/Pages/Page0/";
const std::string kCard = "Game/GameWin/WinPanel/Card/";
const std::string kCoinsPage = "Game/GameWin/CoinsPage/";

// The road from the first launch through the menu and the difficulty choice to a game, two wins
// and back, played through the driver on a fresh data folder.
class MainMenuSceneTest : public GameSceneTest {
protected:
    // Hands back the driver's own verdict on a tap, so a test can expect a refusal as well as a
    // success; the error text is dropped.
    bool Reaches(const std::string& path) {
        std::string error;
        return automation.Tap(path, error);
    }
    static std::string Page(const std::string& path) { return kPage + path; }
    int Coins() { return Data().currency[Currency::Coins]; }
    // The result card of a won Easy game, its time and the balance shown; the back key does
    // nothing there.
    void ExpectResult(int time, int coins) {
        EXPECT_EQ(Text(kCard + "Title"), "Congratulations!");
        EXPECT_EQ(Text(kCard + "Statistics/Difficulty/Value"), "Easy");
        EXPECT_EQ(Text(kCard + "Statistics/Time/Value"), GameTimerController::TimeText(time));
        for (const char* other : {"Stage", "Score", "CurrentRanking", "TopRanking", "CorrectAnswers", "WrongAnswers", "QuizScore"})
            EXPECT_FALSE(Shown(kCard + "Statistics/" + other)) << other;
        EXPECT_TRUE(Shown(kCard + "MapPreview/GridContent/Board"));
        // The balance must agree in three places while the card is up: the live data, the card and
        // the save file. For 10 coins the file has to contain "Coins":10, so the payment is
        // already stored and does not wait for the card to be left.
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Text(kCard + "Coins/Value"), std::to_string(coins));
        EXPECT_NE(SaveFileText().find("\"Coins\":" + std::to_string(coins)), std::string::npos);
        // Half a second gives a wrongly accepted back key time to show: the game would be gone or
        // the menu loaded.
        automation.KeyBack();
        automation.Seconds(0.5);
        EXPECT_TRUE(Solved()) << "the back key does nothing after a win";
        EXPECT_EQ(engine::SceneManager::GetSceneByName("MainMenu"), nullptr);
    }
    // The coins page up with its buttons, counting the win's ten coins.
    void OpenCoinsPage() {
        // This method hides the base one of the same name, so the qualified call is needed;
        // without it the method would call itself without end.
        GameSceneTest::OpenCoinsPage();
        EXPECT_EQ(Text(kCoinsPage + "SafeArea/Centre/Counter/Text"), "+10");
    }
    // The time the live game was won in.
    int WonTime() { return State().currentGameSettings->time; }
};

TEST_F(MainMenuSceneTest, AFreshPlayerGoesFromTheWelcomePageThroughTwoWinsBackToTheMenu) {
    engine::SceneManager::LoadScene(scenes::StartupScene);
    engine::SceneManager::ApplyPending();
    // Runs frame by frame until the welcome button exists, as the length of the startup is not
    // assumed; the limit of 600 frames keeps a startup that never gets there from hanging the
    // test.
    for (int i = 0; i < 600 && !automation.Find("Onboarding/Canvas/SafeArea/Welcome/Next"); ++i) automation.Frames(1);
    for (const char* next : {"Onboarding/Canvas/SafeArea/Welcome/Next", "Onboarding/Tutorial/SafeArea/Next", "Onboarding/Canvas/SafeArea/Modes/Next"})
        Tap(next);
    automation.Frames(2);
    // ASSERT and not EXPECT, since everything below reads the menu and would only add misleading
    // failures without it.
    ASSERT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr);
    EXPECT_TRUE(Shown(Page("Buttons/NewGame")));
    EXPECT_FALSE(Shown(Page("Buttons/Continue"))) << "nothing to continue";
    EXPECT_TRUE(Shown(Page("Buttons/Endless")));
    EXPECT_TRUE(Shown(Page("Buttons/Quiz")));
    EXPECT_EQ(Text(Page("Coins/Value")), "0");
    EXPECT_EQ(Text(Page("Hints/Value")), "0");
    EXPECT_TRUE(Shown(Page("Coins/Plus"))) << "the balances lead to the shop";

    Tap(Page("Buttons/NewGame"));
    // This has to come right after the tap that opens the choice: time run in between would let
    // the fade-in end and the tap get through.
    EXPECT_FALSE(Reaches("SelectDifficulty/Canvas/Difficulty/Card/Easy")) << "not before its fade-in ends";
    automation.Seconds(0.25);
    automation.KeyBack();
    automation.Seconds(0.3);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("SelectDifficulty"), nullptr);
    ASSERT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr) << "the back key closes only the scene on top";

    StartFromMenu("Easy");
    EXPECT_EQ(State().gameType, GameType::NewGame);
    EXPECT_EQ(State().currentGameSettings->difficulty, Difficulty::Easy);
    // Five seconds of play give the lower bound checked below. The exact time also depends on the
    // frames around them, so it is read from the saved game and the button's caption is compared
    // with that.
    automation.Seconds(5);
    automation.KeyBack();
    automation.Frames(3);
    ASSERT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr);
    CloseMedals();
    ASSERT_TRUE(Shown(Page("Buttons/Continue")));
    ASSERT_TRUE(Data().currentGame);
    const int time = Data().currentGame->time;
    EXPECT_GE(time, 5);
    EXPECT_EQ(Text(Page("Buttons/Continue/Timer")), GameTimerController::TimeText(time) + " Easy");

    // Copied before the game is opened again, and compared after both continues: an equal seed
    // tells the resumed map from a freshly made one.
    const int mapSeed = Data().currentGame->mapSeed;
    Tap(Page("Buttons/Continue"));
    automation.Frames(3);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(State().gameType, GameType::Continue);
    EXPECT_EQ(State().currentGameSettings->mapSeed, mapSeed);

    // The continued game, left again, is won by hints from a save prepared with enough of them.
    const int spots = static_cast<int>(HiddenSpots().size());
    // The spots were counted while the game scene was still up; now the game is left for the menu,
    // where it is offered again after the relaunch.
    automation.KeyBack();
    automation.Frames(3);
    // The edit swaps the first "Hints":0 for the number of spots, so with 30 spots it becomes
    // "Hints":30. A failed ASSERT in here returns from the lambda only: the file stays as it was
    // and the test goes on to the check of the balance below.
    Relaunch([&] {
        std::string file = SaveFileText();
        const std::string none = "\"Hints\":0";
        ASSERT_NE(file.find(none), std::string::npos) << file;
        file.replace(file.find(none), none.size(), "\"Hints\":" + std::to_string(spots));
        data.Write("PlayerData.json", file);
    });
    EXPECT_EQ(Text(Page("Hints/Value")), std::to_string(spots));
    ASSERT_TRUE(Shown(Page("Buttons/Continue")));
    Tap(Page("Buttons/Continue"));
    automation.Frames(3);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(State().currentGameSettings->mapSeed, mapSeed);
    // At most one hint per spot, so a hint that fills nothing cannot keep the loop running. The
    // balance started at exactly this number and must end at 0, which shows that the win took
    // every hint and that each cost one.
    for (int i = 0; i < spots && !Solved(); ++i) {
        Tap("Game/Canvas/SafeArea/TopBar/Hint");
        automation.Seconds(0.6);
    }
    ASSERT_TRUE(Solved());
    EXPECT_EQ(Data().currency[Currency::Hints], 0);
    // Kept now, because the live state belongs to another game by the time the statistics are
    // compared.
    const int firstTime = WonTime();
    ExpectResult(firstTime, 10);
    OpenCoinsPage();
    // The win's ten coins are in the balance before this page opens, so skipping it must leave 10
    // and not make it 20.
    Tap(kCoinsPage + "SafeArea/Buttons/Skip");
    automation.Seconds(1.1);
    EXPECT_FALSE(Shown(kCoinsPage));
    EXPECT_EQ(Coins(), 10) << "a skipped page pays nothing more";
    EXPECT_TRUE(Shown(kCard + "Buttons/MainMenu"));

    // Another game from the result card, won by taps, and its coins claimed with an ad watched to the end.
    OpenOnTop(kCard + "Buttons/NewGame");
    Tap("SelectDifficulty/Canvas/Difficulty/Card/Easy");
    automation.Frames(3);
    automation.Seconds(0.6);
    ASSERT_NE(Game(), nullptr);
    ASSERT_FALSE(Solved());
    // The list of spots is taken once, before the first tap, while the right tile is looked up for
    // each spot after the earlier ones have been filled.
    for (engine::Vector2 spot : HiddenSpots()) {
        Tap(SpotPath(spot));
        Tap(TilePath(*RightTileFor(spot)));
    }
    automation.Seconds(0.6);
    ASSERT_TRUE(Solved());
    const int secondTime = WonTime();
    ExpectResult(secondTime, 20);
    OpenCoinsPage();
    Tap(kCoinsPage + "SafeArea/Buttons/Claim");
    ASSERT_NE(automation.Find("DontDestroyOnLoad/Advertisement"), nullptr);
    automation.Seconds(10.1);
    // Two wins made 20, and the ad adds twice the win's ten: 20 + 20 = 40, while the counter goes
    // from +10 to +30. This is checked before the ad is closed, so the reward comes from watching
    // to the end; the later check of 40 shows that closing pays nothing more.
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(Text(kCoinsPage + "SafeArea/Centre/Counter/Text"), "+30");
    EXPECT_EQ(Text(kCard + "Coins/Value"), "40");
    Tap("DontDestroyOnLoad/Advertisement/Close");
    automation.Seconds(3.5);
    EXPECT_FALSE(Shown(kCoinsPage)) << "the page leaves by itself after the claim";
    EXPECT_EQ(Coins(), 40);

    // Each win counted once, the continued game's time once, and the best of the two.
    const PlayerData::Statistics& easy = Data().allStatistics[Difficulty::Easy];
    // The first game was opened three times, once as new and twice through Continue, yet counts as
    // one start.
    EXPECT_EQ(easy.gamesStarted, 2);
    EXPECT_EQ(easy.gamesWon, 2);
    EXPECT_EQ(easy.totalTime, firstTime + secondTime);
    EXPECT_EQ(easy.bestTime, std::min(firstTime, secondTime));

    Tap(kCard + "Buttons/MainMenu");
    automation.Frames(3);
    ASSERT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Game"), nullptr);
    EXPECT_FALSE(Shown(Page("Buttons/Continue"))) << "the won game is not offered again";
    EXPECT_EQ(Text(Page("Coins/Value")), "40");
}

// The tab bar: each tab selects its page, and only its PageHandler colours its icon and caption,
// also on a change of theme.
TEST_F(MainMenuSceneTest, TheTabsSwitchThePagesAndTakeTheSelectedColourInEitherTheme) {
    Boot();
    struct Tab {
        std::string icon, caption;
    };
    const Tab tabs[] = {{"MainMenu/Canvas/SafeArea/Tabs/Tab0/Icon", "MainMenu/Canvas/SafeArea/Tabs/Tab0/Caption"},
                        {"MainMenu/Canvas/SafeArea/Tabs/Tab1/Icon", "MainMenu/Canvas/SafeArea/Tabs/Tab1/Caption"}};
    // Asks for the theme's colours on each call, so the same check serves before and after the
    // theme changes. Both tabs are looked at each time, which also catches a page or colour left
    // selected from before.
    auto expectSelected = [&](int page) {
        for (int i = 0; i < 2; ++i) {
            engine::Color colour = State().GetCurrentTheme(i == page ? ColorThemeEnum::Accent : ColorThemeEnum::AccentInactive);
            EXPECT_EQ(automation.Find(tabs[i].icon)->GetComponent<engine::Image>()->color, colour) << "tab " << i;
            EXPECT_EQ(automation.Find(tabs[i].caption)->GetComponent<engine::Text>()->color, colour) << "tab " << i;
            EXPECT_EQ(Shown("MainMenu/Canvas/SafeArea/Pages/Page" + std::to_string(i)), i == page) << "page " << i;
        }
    };
    expectSelected(0);
    EXPECT_EQ(Text("MainMenu/Canvas/SafeArea/Tabs/Tab1/Caption"), "Daily Challenge");
    Tap("MainMenu/Canvas/SafeArea/Tabs/Tab1");
    expectSelected(1);

    State().ChangeColorTheme(ColorThemeName::Dark);
    automation.Frames(1);
    // Guards the next check: if both themes had the same accent, colours left over from the light
    // theme would pass for the dark ones.
    EXPECT_NE(State().GetCurrentTheme(ColorThemeEnum::Accent), scenes::EditorData::Get().LightColor(ColorThemeEnum::Accent));
    expectSelected(1);
    // A switch made in the dark theme shows that selecting a tab, and not just changing the theme,
    // uses the current colours.
    Tap("MainMenu/Canvas/SafeArea/Tabs/Tab0");
    expectSelected(0);
}

}  // namespace
