/*
 * Checks the end screen in the real game scene for each kind of game: title, result rows, coins
 * paid, buttons offered and the scene they lead to. An end comes either from a board won by taps
 * or from a win event raised on the bus, which lets a test choose the type without playing. The
 * result is booked as the screen appears; after a paid end the coins page follows, by skip or by
 * claim, and only then come the final buttons. A run given up goes straight to its buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/EventInterfaces.h"
#include "modes/GameWin.h"
#include "progression/LeaderboardController.h"
#include "support/GameSceneTest.h"

namespace {

const std::string kCard = "Game/GameWin/WinPanel/Card";
const std::string kPage = "Game/GameWin/CoinsPage";

// What the scene shells are told about closing.
struct CloseListener : ISceneCloseHandler {
    // Keeps each call in order, so a test sees repeated messages as well as the last value.
    std::vector<bool> canClose;
    // The bus is handed a pointer to this object, so the destructor has to take it out again;
    // otherwise a later event would call a dead listener.
    CloseListener() { EventBusSystem::EventBus::Subscribe(this); }
    ~CloseListener() override { EventBusSystem::EventBus::Unsubscribe(this); }
    void OnClose() override {}
    void OnSetIsCanClose(bool isCanClose) override { canClose.push_back(isCanClose); }
};

// The end screen of the real game scene, played through the automation driver.
class GameWinTest : public GameSceneTest {
protected:
    GameWin& Win() { return *automation.Find("Game/GameWin")->GetComponent<GameWin>(); }
    int Coins() { return Data().currency[Currency::Coins]; }
    // The rows shown, by name, with their values.
    std::vector<std::pair<std::string, std::string>> Rows() {
        std::vector<std::pair<std::string, std::string>> rows;
        // Goes through the rows in the screen's own order and leaves out hidden ones, so a
        // comparison checks order and choice as well as the values.
        for (const GameWin::WinStatistics& row : Win().allStatistics)
            if (row.panel->activeSelf()) rows.push_back({row.panel->name(), row.value->text});
        return rows;
    }
    // The result buttons shown, by name.
    std::vector<std::string> Buttons() {
        std::vector<std::string> shown;
        for (const auto& child : automation.Find(kCard + "/Buttons")->children())
            if (child->activeSelf()) shown.push_back(child->name());
        return shown;
    }
    void RaiseWin(EndScreenType type) {
        // Reaches the subscribed win handlers directly, without a check of the board; the wait
        // after it lets the screen come up.
        EventBusSystem::EventBus::RaiseEvent<IWinHandler>([type](IWinHandler& h) { h.OnWin(type); });
        automation.Seconds(0.6);
    }
    // A game of the type opened as its launcher would open it, its board built.
    void OpenGame(GameType gameType) {
        // Set before the scene loads, so that the scene starts with this type.
        State().gameType = gameType;
        engine::SceneManager::LoadScene("Game");
        automation.Frames(2);
        automation.Seconds(0.6);
        ASSERT_NE(Game(), nullptr);
    }
    // The ad lives outside the game scene and is looked up by its fixed path; null means that none
    // is open.
    engine::GameObject* Ad() const { return automation.Find("DontDestroyOnLoad/Advertisement"); }
};

}  // namespace

TEST_F(GameWinTest, ACasualWinShowsItsRowsThePreviewAndTheBalanceAndBooksOnce) {
    Boot();
    StartFromMenu("Easy");
    // Taken before the win, to compare with the size that the end screen reports.
    const int side = Game()->currentMatrixCount;
    WinByTaps();
    EXPECT_EQ(Win().currentMatrixCount, side);
    EXPECT_EQ(Text(kCard + "/Title"), "Congratulations!");
    // The clock stands still once the game is won, so this text and the one in the row cannot
    // drift apart.
    const std::string time = Game()->gameTimerController->GetCurrentTimeAsText();
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, std::string>>{{"Difficulty", "Easy"}, {"Time", time}}));
    // At first there is only the way to the coins page; the menu and new game buttons come after
    // it.
    EXPECT_EQ(Buttons(), std::vector<std::string>{"Next"});
    EXPECT_TRUE(Shown(kCard + "/Celebration"));
    // The live board is in the square preview, its spots answered.
    ASSERT_NE(automation.Find(kCard + "/MapPreview/GridContent/Board"), nullptr);
    engine::RectTransform& preview = engine::RectTransform::Of(*automation.Find(kCard + "/MapPreview"));
    EXPECT_EQ(preview.size().x, preview.size().y);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Text(kCard + "/Coins/Value"), "10") << "the balance on screen follows the coins paid";
    EXPECT_NE(SaveFileText().find("\"Coins\":10"), std::string::npos) << "saved at once";
    EXPECT_EQ(Data().allStatistics[Difficulty::Easy].gamesWon, 1);
    EXPECT_TRUE(Data().currentGame && Data().currentGame->isGameEnded);
    EXPECT_TRUE(Game()->gameTimerController->isPaused);
    automation.KeyBack();
    automation.Seconds(0.5);
    EXPECT_NE(engine::SceneManager::GetSceneByName("Game"), nullptr) << "the back key does nothing after a win";
    EXPECT_EQ(engine::SceneManager::GetSceneByName("MainMenu"), nullptr);

    // A second end of the same scene books nothing.
    RaiseWin(EndScreenType::Default);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Data().allStatistics[Difficulty::Easy].gamesWon, 1);
    // After one game the total time and the best time are equal. A second booking would have added
    // to the total and set them apart.
    EXPECT_EQ(Data().allStatistics[Difficulty::Easy].totalTime, Data().allStatistics[Difficulty::Easy].bestTime);
    EXPECT_TRUE(Logged("[GameWin] The game is booked already; a second end (Default) is ignored"));
}

// Won without a pause of the app, then sent to the background on the result screen.
TEST_F(GameWinTest, AWonGameSavedOnThePauseAfterItIsNotOfferedToContinue) {
    Boot();
    StartFromMenu("Easy");
    WinByTaps();
    // Going to the background is the moment under test: the game kept in the player's data must
    // carry the mark that it has ended, or the menu would offer it again.
    engine::Engine::Get().SendApplicationPause(true);
    ASSERT_EQ(Data().currentGame, State().currentGameSettings);
    EXPECT_TRUE(Data().currentGame->isGameEnded);
    EXPECT_FALSE(GameController::CanContinue(Data().currentGame, static_cast<int>(Game()->puzzleData.puzzles.size())));
}

// The placed tiles stay on the game's canvas under the opaque cover of the result panel; only the
// board's own cells, answered, move into the preview.
TEST_F(GameWinTest, NoTileShowsOverTheResultPanel) {
    Boot();
    StartFromMenu("Easy");
    WinByTaps();
    engine::GameObject& panel = *automation.Find("Game/GameWin/WinPanel");
    // A canvas with a lower order is drawn beneath, so each tile must stay below the order of the
    // panel.
    const int resultOrder = engine::Canvas::Of(panel)->sortingOrder;
    for (const auto& tile : Game()->hiddenCells) {
        ASSERT_TRUE(tile->cellSlot.Get());
        EXPECT_LT(engine::Canvas::Of(*tile->cellSlot)->sortingOrder, resultOrder);
    }
    // The cover works only if it spans the whole canvas and has full opacity; tiles would show
    // past its edge or through it otherwise.
    EXPECT_EQ(engine::RectTransform::Of(panel).worldRect(), engine::Canvas::Of(panel)->rectTransform().worldRect());
    EXPECT_EQ(panel.GetComponent<engine::Image>()->color.a, 1.0f);
}

TEST_F(GameWinTest, ThePreviewTakesNoTouches) {
    Boot();
    StartFromMenu("Easy");
    const engine::Vector2 spot = HiddenSpots().front();
    WinByTaps();
    std::string error;
    // Cells are named by whole coordinates, so a spot at (3, 4) is Cell_3_4.
    const std::string cell = engine::Format("{0}/MapPreview/GridContent/Board/Cell_{1}_{2}", kCard,
                                            static_cast<int>(spot.x), static_cast<int>(spot.y));
    // Makes sure the cell is there, so that the refused tap below cannot come from a wrong path.
    ASSERT_NE(automation.Find(cell), nullptr);
    EXPECT_FALSE(automation.Tap(cell, error));
    for (engine::Vector2 hidden : HiddenSpots())
        EXPECT_FALSE(Game()->FindCell(hidden)->cellController->IsSelectionShown()) << "no spot of the preview is highlighted";
}

TEST_F(GameWinTest, ASkippedCoinsPageLeadsToTheMenuOrANewGameChosenOnTop) {
    Boot();
    StartFromMenu("Easy");
    // Listens from before the win, to catch the first message about closing.
    CloseListener shells;
    WinByTaps();
    EXPECT_EQ(shells.canClose, std::vector<bool>{false}) << "the win blocks closing";
    OpenCoinsPage();
    EXPECT_EQ(Text(kPage + "/SafeArea/Centre/Counter/Text"), "+10");
    EXPECT_TRUE(engine::CanvasGroup::IsInteractable(*automation.Find(kPage + "/SafeArea/Buttons/Skip")));
    Tap(kPage + "/SafeArea/Buttons/Skip");
    automation.Seconds(1.1);
    EXPECT_FALSE(Shown(kPage));
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"MainMenu", "NewGame"}));
    EXPECT_EQ(Coins(), 10);
    // The second message repeats the block; a true here would let the screen be closed once its
    // buttons are up.
    EXPECT_EQ(shells.canClose, (std::vector<bool>{false, false})) << "and blocks it still when the buttons come";

    OpenOnTop(kCard + "/Buttons/NewGame");
    EXPECT_NE(engine::SceneManager::GetSceneByName("SelectDifficulty"), nullptr);
    EXPECT_NE(engine::SceneManager::GetSceneByName("Game"), nullptr) << "the choice opens on top";
    // The back key closes the choice alone: the result screen stays.
    automation.KeyBack();
    automation.Seconds(0.5);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("SelectDifficulty"), nullptr);
    ASSERT_NE(engine::SceneManager::GetSceneByName("Game"), nullptr);
    Tap(kCard + "/Buttons/MainMenu");
    automation.Frames(2);
    EXPECT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Game"), nullptr) << "the menu opens alone";
    automation.Frames(2);
    // The button must exist, so that the check below means hidden and not merely missing.
    ASSERT_NE(automation.Find("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Continue"), nullptr);
    EXPECT_FALSE(Shown("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Continue")) << "the won game is not offered again";
}

TEST_F(GameWinTest, ANewGameChosenFromTheResultScreenStartsIt) {
    Boot();
    StartFromMenu("Easy");
    WinByTaps();
    SkipCoinsPage();
    OpenOnTop(kCard + "/Buttons/NewGame");
    Tap("SelectDifficulty/Canvas/Difficulty/Card/Hard");
    automation.Frames(3);
    automation.Seconds(0.6);
    ASSERT_NE(Game(), nullptr);
    // The new board is unsolved, which tells it from the one just won; the count for Hard shows
    // that the choice reached the new game.
    EXPECT_FALSE(Solved());
    EXPECT_EQ(Data().allStatistics[Difficulty::Hard].gamesStarted, 1);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("SelectDifficulty"), nullptr);
}

TEST_F(GameWinTest, AClaimWatchedToTheEndPaysTwentyMoreAndLeavesThePageByItself) {
    Boot();
    StartFromMenu("Easy");
    WinByTaps();
    OpenCoinsPage();
    Tap(kPage + "/SafeArea/Buttons/Claim");
    ASSERT_NE(Ad(), nullptr);
    // The reward comes once the ad has run for ten seconds, before it is closed. The claim adds 20
    // to the 10 already paid, so the counter and the balance both reach 30.
    automation.Seconds(10.1);
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Text(kPage + "/SafeArea/Centre/Counter/Text"), "+30");
    EXPECT_EQ(Text(kCard + "/Coins/Value"), "30");
    EXPECT_NE(SaveFileText().find("\"Coins\":30"), std::string::npos);
    EXPECT_TRUE(Logged("[Metrics] Sending finish_game_claim_x3"));
    Tap("DontDestroyOnLoad/Advertisement/Close");
    EXPECT_EQ(Coins(), 30) << "closing the ad pays nothing more";
    // Nothing is tapped here: a paid claim closes the coins page by itself within this time.
    automation.Seconds(3.5);
    EXPECT_FALSE(Shown(kPage));
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"MainMenu", "NewGame"}));
}

TEST_F(GameWinTest, AClaimClosedEarlyKeepsThePageAndItsSkip) {
    Boot();
    StartFromMenu("Easy");
    WinByTaps();
    OpenCoinsPage();
    Tap(kPage + "/SafeArea/Buttons/Claim");
    automation.Seconds(3);
    automation.KeyBack();
    // Longer than the 3.5 s in which a page with a paid claim leaves, so a page still open now is
    // there to stay.
    automation.Seconds(4);
    EXPECT_EQ(Ad(), nullptr);
    EXPECT_EQ(Coins(), 10);
    EXPECT_TRUE(Shown(kPage));
    Tap(kPage + "/SafeArea/Buttons/Skip");
    automation.Seconds(1.1);
    EXPECT_FALSE(Shown(kPage));
}

TEST_F(GameWinTest, AQuizEndShowsItsCountersWithoutAPreviewAndLeadsToANewQuiz) {
    Boot();
    OpenGame(GameType::Quiz);
    // The counters are filled in before the end is raised, because the rows take their values from
    // them.
    State().quizCorrectAnswers = 7;
    State().quizWrongAnswers = 2;
    State().quizScore = 600;
    RaiseWin(EndScreenType::Default);
    EXPECT_EQ(Text(kCard + "/Title"), "Congratulations!");
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, std::string>>{
                          {"CorrectAnswers", "7"}, {"WrongAnswers", "2"}, {"QuizScore", "600"}}));
    EXPECT_FALSE(Shown(kCard + "/MapPreview"));
    EXPECT_EQ(Coins(), 10);
    SkipCoinsPage();
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"MainMenu", "NewGameQuiz"}));
}

TEST_F(GameWinTest, AClearedEndlessStageShowsTheRunAndLeadsToTheNextStage) {
    Boot();
    // Below any score the stage can give, so clearing it has to set a new best.
    Data().endlessMaxScore = 50;
    OpenGame(GameType::NewEndless);
    RaiseWin(EndScreenType::StageClear);
    PlayerData::CurrentGame& run = *State().currentGameSettings;
    EXPECT_EQ(Text(kCard + "/Title"), "Stage clear!");
    EXPECT_EQ(run.stage(), 1);
    // The points are not a fixed number; the test accepts 110 to 130 for the first stage.
    EXPECT_GE(run.score, 110);
    EXPECT_LE(run.score, 130);
    EXPECT_EQ(Data().endlessMaxScore, run.score);
    EXPECT_EQ(Data().currentEndlessGame.get(), &run);
    EXPECT_TRUE(Logged("Posted new score to leaderboard Endless"));
    // The top score is read from the leaderboard, since it belongs to whoever leads and need not
    // be the player.
    const std::string top = std::to_string(LeaderboardController::Instance().GetTopPlayer().score);
    // The current ranking repeats the run's score because that score has just become the player's
    // best.
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, std::string>>{{"Stage", "1"},
                                                                       {"Score", std::to_string(run.score)},
                                                                       {"CurrentRanking", std::to_string(run.score)},
                                                                       {"TopRanking", top}}));
    EXPECT_EQ(Coins(), 10);
    EXPECT_TRUE(Shown(kCard + "/MapPreview/GridContent/Board"));
    SkipCoinsPage();
    EXPECT_EQ(Buttons(), std::vector<std::string>{"NextStage"});
}

TEST_F(GameWinTest, AGivenUpEndlessRunPaysNothingAndOffersANewRunAtOnce) {
    Boot();
    OpenGame(GameType::NewEndless);
    State().currentGameSettings->stage(3);
    State().currentGameSettings->score = 360;
    // The best is above the run's 360, so giving up must leave it at 400; the stage stays at 3 as
    // well.
    Data().endlessMaxScore = 400;
    RaiseWin(EndScreenType::EndlessEnd);
    EXPECT_EQ(Text(kCard + "/Title"), "Game over");
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(State().currentGameSettings->isGameEnded);
    EXPECT_EQ(State().currentGameSettings->stage(), 3);
    EXPECT_EQ(Data().endlessMaxScore, 400);
    // Without coins there is no coins page to pass, so the final buttons are there at once.
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"MainMenu", "NewGameEndless"}));
    EXPECT_FALSE(Shown(kCard + "/Celebration"));
}
