/*
 * Plays endless runs in the real game scene and checks the answer button, the loss of hearts, the
 * purchase of a heart by coins or ad, the next stage and what the save file keeps. A test fills
 * the board with right or wrong tiles, submits it by a tap or by a direct call, and steps the
 * clock to the moment it wants to see. Direct calls go past the input block and the button, so
 * they reach the controller's own guards. The run is shared state: the game state and the player's
 * data can point at the same object, and several tests depend on that identity.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board/HeartController.h"
#include "modes/BuyLife.h"
#include "modes/EndlessModeController.h"
#include "support/GameSceneTest.h"
#include "support/WinCounter.h"

namespace {

// Endless runs in the whole game, played through the automation driver.
class EndlessModeTest : public GameSceneTest {
protected:
    static constexpr const char* kGameOver = "Game/Endless/GameOver";

    // Looked up afresh on each call, because loading the game scene again brings a new controller.
    // The result is used unchecked, so the game scene must be open.
    EndlessModeController& Mode() const {
        return *automation.Find("Game/Canvas/EndlessModeController")->GetComponent<EndlessModeController>();
    }
    BuyLife& Buy() const { return *automation.Find(kGameOver)->GetComponent<BuyLife>(); }
    engine::CanvasGroup& AnswerButton() const { return *automation.Find(kAnswer)->GetComponent<engine::CanvasGroup>(); }
    float AnswerY() const { return engine::RectTransform::Of(*automation.Find(kAnswer)).anchoredPosition().y; }
    int Hearts() { return State().currentGameSettings->hearts; }
    // The wave's log lines so far.
    int Waves() const {
        int waves = 0;
        // With start position 0, rfind can match only at the very beginning of the line, which
        // makes this a prefix test. Its truth value adds 1 or 0.
        for (const auto& line : logs) waves += line.message.rfind("[Animation] ", 0) == 0;
        return waves;
    }
    // Swapping tiles makes a board wrong only if their numbers differ, hence a board with two
    // numbers. The half second lets the answer button finish coming up, so that it can be tapped
    // next.
    void StartWrongBoard() {
        StartEndlessWithTwoNumbers();
        PlaceEveryTile(true);
        automation.Seconds(0.5);
    }
};

TEST_F(EndlessModeTest, OutsideEndlessThePanelAndHeartsAreHiddenAndTheAnswerButtonInvisible) {
    Boot();
    StartFromMenu("Easy");
    // The helper gets further boards by calling this lambda, which starts another normal game.
    RedrawUntilTwoNumbers([this] { StartGame(GameType::NewGame); });
    EXPECT_FALSE(Shown("Game/Canvas/SafeArea/EndlessPanel"));
    EXPECT_TRUE(Shown("Game/Canvas/SafeArea/TopBar/Clock"));
    // A full board is what brings up the button in an endless run, so the same state must leave it
    // invisible here.
    PlaceEveryTile(true);
    automation.Seconds(0.5);
    EXPECT_EQ(AnswerButton().alpha, 0);
    EXPECT_FALSE(AnswerButton().interactable);
    EXPECT_FALSE(Mode().buttonAnswerIsCurrentlyActive);
}

TEST_F(EndlessModeTest, TheLastTileShowsTheAnswerButtonAndTakingOneOffHidesIt) {
    Boot();
    StartGame(GameType::NewEndless);
    EXPECT_TRUE(Shown("Game/Canvas/SafeArea/EndlessPanel/Hearts"));
    EXPECT_FALSE(Shown("Game/Canvas/SafeArea/TopBar/Clock"));
    EXPECT_EQ(Text("Game/Canvas/SafeArea/EndlessPanel/Stage/Value"), "0");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(HeartFull(i)) << i;
    // The resting height of the hidden button. Showing it adds the offset, and hiding it must
    // bring back exactly this value.
    const float hidden = Mode().buttonAnswerDefaultPositionY;
    // An inactive object and an active one with zero opacity both count as hidden.
    EXPECT_FALSE(Shown(kAnswer) && AnswerButton().alpha > 0);

    PlaceEveryTile();
    automation.Seconds(0.5);
    EXPECT_TRUE(Mode().buttonAnswerIsCurrentlyActive);
    EXPECT_FLOAT_EQ(AnswerButton().alpha, 1);
    EXPECT_TRUE(AnswerButton().interactable);
    EXPECT_FLOAT_EQ(AnswerY(), hidden + Mode().buttonAnswerPosYOffset);

    engine::Vector2 spot = HiddenSpots().front();
    // The number in hiddenCell counts from 1, so a value of 1 means hiddenCells[0]. It is set here
    // because every tile has been placed.
    HiddenCell* tile = Game()->hiddenCells[*Game()->FindCell(spot)->hiddenCell - 1].get();
    // No spot lies at (-2, -2), so the drag takes the tile off the board and leaves it incomplete.
    DragTile(*tile, {-2, -2});
    automation.Seconds(0.5);
    EXPECT_FALSE(Mode().buttonAnswerIsCurrentlyActive);
    EXPECT_FLOAT_EQ(AnswerButton().alpha, 0);
    EXPECT_FALSE(AnswerButton().interactable);
    EXPECT_FLOAT_EQ(AnswerY(), hidden);
}

// Repeated requests do nothing more; a request against the running one turns it round, and the
// last one decides where the button ends and whether it takes clicks.
TEST_F(EndlessModeTest, RepeatedShowAndHideRequestsEndOnTheLastOne) {
    Boot();
    StartGame(GameType::NewEndless);
    EndlessModeController& mode = Mode();
    const float hidden = mode.buttonAnswerDefaultPositionY;
    // The requests sent in order, and whether the button should be up once the last one has run
    // its course.
    struct Case {
        std::vector<bool> requests;
        bool shown;
    };
    for (const Case& c : {Case{{true, true}, true}, Case{{true, false}, false}, Case{{true, false, true}, true},
                          Case{{false, false}, false}, Case{{true, true, false, false}, false}}) {
        for (bool request : c.requests) {
            // The pause is shorter than the move, so the next request meets one still running. For
            // show, hide, show the requests come at 0, 0.05 and 0.10 s, and the result is read at
            // 0.75 s.
            mode.OnToggleButton(request);
            automation.Seconds(0.05);
        }
        automation.Seconds(0.6);
        EXPECT_EQ(mode.buttonAnswerIsCurrentlyActive, c.shown);
        EXPECT_FLOAT_EQ(AnswerButton().alpha, c.shown ? 1 : 0);
        EXPECT_EQ(AnswerButton().interactable, c.shown);
        EXPECT_FLOAT_EQ(AnswerY(), hidden + (c.shown ? mode.buttonAnswerPosYOffset : 0));
        // All cases share one controller, so each has to leave the button down and at rest for the
        // next.
        mode.OnToggleButton(false);
        automation.Seconds(0.6);
    }
}

TEST_F(EndlessModeTest, AWrongBoardWavesBlocksInputThenPlaysTheHeartJustLostAndShowsTheLifePanel) {
    Boot();
    StartWrongBoard();
    // Counted before the tap, since the log may hold earlier waves; only the increase belongs to
    // this loss.
    int waves = Waves();
    ASSERT_EQ(Hearts(), 3);
    Tap(kAnswer);
    EXPECT_EQ(Hearts(), 2);
    EXPECT_TRUE(Blocked());
    EXPECT_GT(Waves(), waves);
    // The steps add up from the submission: 0.45 s with the heart still full, 0.90 s with it gone,
    // 1.38 s with input still blocked, and 1.48 s with input free and the panel up. They lie on
    // both sides of the 0.52 s and 1.44 s marks.
    automation.Seconds(0.45);
    EXPECT_TRUE(HeartFull(2)) << "the heart waits 0.52 s";
    automation.Seconds(0.45);
    // Going from three hearts to two empties index 2, the last in the row; the next loss empties
    // index 1.
    EXPECT_FALSE(HeartFull(2));
    EXPECT_TRUE(HeartFull(0));
    EXPECT_TRUE(HeartFull(1));
    EXPECT_TRUE(Blocked());
    automation.Seconds(0.48);
    EXPECT_TRUE(Blocked());
    EXPECT_FALSE(Shown(kLifePanel));
    automation.Seconds(0.1);
    EXPECT_FALSE(Blocked()) << "input returns 1.44 s after the submission";
    EXPECT_TRUE(Shown(kLifePanel));
    // A lost heart does not move the run on: the stage stays at 0.
    EXPECT_EQ(Text(std::string(kLifePanel) + "/Card/Stage/Value"), "0");

    Tap(std::string(kLifePanel) + "/Card/Continue");
    LoseHeart();
    EXPECT_EQ(Hearts(), 1);
    EXPECT_FALSE(HeartFull(1));
    EXPECT_TRUE(HeartFull(0));
}

TEST_F(EndlessModeTest, TheThirdWrongBoardShowsTheGameOverPanelAtOnceWithoutAWave) {
    Boot();
    StartWrongBoard();
    // Two losses leave one heart. The third is submitted by hand, to look at the screen before any
    // time has passed.
    LoseHeart();
    LoseHeart();
    // The first two losses logged waves of their own, so the log is emptied to count those of the
    // last one alone.
    logs.clear();
    Tap(kAnswer);
    EXPECT_EQ(Hearts(), 0);
    EXPECT_TRUE(Shown(kGameOver));
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Waves(), 0);
    automation.Seconds(0.5);
    EXPECT_FALSE(HeartFull(0));
    EXPECT_FALSE(Shown(kLifePanel));
}

// One click books one result: a second click during the loss, or on a hidden button, costs nothing.
TEST_F(EndlessModeTest, ClicksDuringALossOrOnAHiddenButtonBookNothing) {
    Boot();
    StartWrongBoard();
    // The first call takes a heart, 3 to 2. The second comes in the same frame and the third 0.6 s
    // later, both within the 1.44 s of the loss, so neither may count.
    Mode().SubmitAnswer();
    Mode().SubmitAnswer();
    automation.Seconds(0.6);
    Mode().SubmitAnswer();
    EXPECT_EQ(Hearts(), 2);
    // Brings the time to 1.6 s after the submission, past the end of the loss, so that what
    // follows tests the hidden button and not the running loss.
    automation.Seconds(1);

    Mode().OnToggleButton(false);
    Mode().SubmitAnswer();
    EXPECT_EQ(Hearts(), 2) << "the hide move still takes clicks, but books nothing";
}

TEST_F(EndlessModeTest, ARightBoardClearsTheStageOnceAndGivingUpEndsTheRun) {
    Boot();
    StartGame(GameType::NewEndless);
    PlaceEveryTile();
    automation.Seconds(0.5);
    // Created before the answer goes in, so that it is there to record the win.
    WinCounter counter;
    Mode().SubmitAnswer();
    Mode().SubmitAnswer();
    // Two submissions of the same right board give one cleared stage, and no heart is lost.
    EXPECT_EQ(counter.wins, std::vector<EndScreenType>{EndScreenType::StageClear});
    EXPECT_EQ(Hearts(), 3);
    Mode().GiveUp();
    EXPECT_EQ(counter.wins.back(), EndScreenType::EndlessEnd);
}

// A heart bought in the first stage is in the file at once, with the run and the coins paid for it:
// a game killed right after comes back with it.
TEST_F(EndlessModeTest, AHeartBoughtWithExactlyTheCostIsSavedWithTheRunAndTheCoins) {
    Boot();
    StartWrongBoard();
    for (int i = 0; i < 3; ++i) LoseHeart();
    ASSERT_TRUE(Shown(kGameOver));
    // Exactly the price of a heart, the lowest balance that still buys one.
    Data().currency[Currency::Coins] = 200;
    Tap(std::string(kGameOver) + "/Card/BuyForCoins");
    EXPECT_EQ(Hearts(), 1);
    EXPECT_EQ(Data().currency[Currency::Coins], 0);
    EXPECT_FALSE(Shown(kGameOver));
    EXPECT_TRUE(HeartFull(0));
    EXPECT_FALSE(HeartFull(1));

    // Read straight after the purchase, with no pause or quit between them that could have written
    // the file instead.
    nlohmann::json saved = nlohmann::json::parse(SaveFileText());
    EXPECT_EQ(saved["currentEndlessGame"]["hearts"], 1);
    EXPECT_EQ(saved["currentEndlessGame"]["mapSeed"], State().currentGameSettings->mapSeed);
    // The full board is saved as it stood at the purchase, one entry per tile.
    EXPECT_EQ(saved["currentEndlessGame"]["placedCells"].size(), Game()->hiddenCells.size());
    // Compares pointers: the player's data holds the very run being played, not a copy of it.
    EXPECT_EQ(Data().currentEndlessGame, State().currentGameSettings);

    // Killed: no quit, no save; the next launch reads what the file holds.
    engine::Engine::Get().Reset();
    Prepare();
    Boot();
    ASSERT_TRUE(Data().currentEndlessGame);
    EXPECT_EQ(Data().currentEndlessGame->hearts, 1);
    EXPECT_EQ(Data().currency[Currency::Coins], 0);
    // Endless takes up the saved run, where NewEndless would begin another with three hearts.
    StartGame(GameType::Endless);
    automation.Seconds(0.5);
    EXPECT_EQ(Hearts(), 1);
    EXPECT_TRUE(HeartFull(0));
    EXPECT_FALSE(HeartFull(1));
}

TEST_F(EndlessModeTest, OneCoinTooFewOpensTheShopOverThePanelAndGivesNoHeart) {
    Boot();
    StartWrongBoard();
    for (int i = 0; i < 3; ++i) LoseHeart();
    // One coin below the price. The refusal must leave the balance alone and keep the panel up
    // under the shop.
    Data().currency[Currency::Coins] = 199;
    Tap(std::string(kGameOver) + "/Card/BuyForCoins");
    automation.Frames(2);
    EXPECT_NE(engine::SceneManager::GetSceneByName("Shop"), nullptr);
    EXPECT_EQ(Hearts(), 0);
    EXPECT_EQ(Data().currency[Currency::Coins], 199);
    EXPECT_TRUE(Shown(kGameOver));
}

// The purchase gives a heart only to a run with none and with its panel up: a second click or an ad
// reward arriving after the coins paid gives and takes nothing.
TEST_F(EndlessModeTest, ASecondPurchaseGivesAndTakesNothing) {
    Boot();
    StartWrongBoard();
    for (int i = 0; i < 3; ++i) LoseHeart();
    Data().currency[Currency::Coins] = 500;
    // The ad starts first and its reward comes only after about ten seconds. Meanwhile the first
    // TryToBuy takes 200 of the 500 coins and gives the heart, and the second finds a heart there
    // and takes nothing.
    Buy().GiveLifeForAd();
    Buy().TryToBuy();
    Buy().TryToBuy();
    EXPECT_EQ(Data().currency[Currency::Coins], 300);
    // Long enough for the ad to reach its reward, which must not raise the hearts to 2.
    automation.Seconds(10.5);
    EXPECT_EQ(Hearts(), 1);
    EXPECT_EQ(Data().currency[Currency::Coins], 300);
}

TEST_F(EndlessModeTest, AnAdWatchedToItsEndGivesAHeartAndOneClosedEarlyNone) {
    Boot();
    automation.Seconds(1);
    StartWrongBoard();
    for (int i = 0; i < 3; ++i) LoseHeart();
    // Too few coins for a heart, so the one gained below can come only from the ad; the balance
    // has to stay at 50.
    Data().currency[Currency::Coins] = 50;
    Tap(std::string(kGameOver) + "/Card/BuyForAd");
    automation.Seconds(3);
    // Closes the ad after 3 s. The long wait that follows goes past the time of the reward, so a
    // late one would show.
    automation.KeyBack();
    automation.Seconds(10);
    EXPECT_EQ(Hearts(), 0);
    EXPECT_TRUE(Shown(kGameOver));

    Tap(std::string(kGameOver) + "/Card/BuyForAd");
    automation.Seconds(10.5);
    Tap("DontDestroyOnLoad/Advertisement/Close");
    EXPECT_EQ(Hearts(), 1);
    EXPECT_FALSE(Shown(kGameOver));
    EXPECT_EQ(Data().currency[Currency::Coins], 50);
    // A heart from an ad is saved at once, just like one paid for.
    EXPECT_EQ(nlohmann::json::parse(SaveFileText())["currentEndlessGame"]["hearts"], 1);
}

TEST_F(EndlessModeTest, ARightBoardAfterABoughtHeartClearsTheStage) {
    Boot();
    StartWrongBoard();
    for (int i = 0; i < 3; ++i) LoseHeart();
    Data().currency[Currency::Coins] = 200;
    Buy().TryToBuy();
    // The swapped pair put right: the first spot's tile onto the other spot, whose tile goes back.
    std::vector<engine::Vector2> spots = HiddenSpots();
    HiddenCell* first = Game()->hiddenCells[*Game()->FindCell(spots[0])->hiddenCell - 1].get();
    DragTile(*first, spots[FirstOfAnotherSolution(spots)]);
    automation.Seconds(0.6);
    // The other way to place a tile: tap the empty spot, then the tile that belongs there.
    Tap(SpotPath(spots[0]));
    Tap(TilePath(*RightTileFor(spots[0])));
    automation.Seconds(0.6);
    // If the board were still wrong, the tap would cost the bought heart, so the repair is
    // confirmed before submitting.
    ASSERT_TRUE(Game()->IsGuessNumbersRightTest());
    WinCounter counter;
    Tap(kAnswer);
    EXPECT_EQ(counter.wins, std::vector<EndScreenType>{EndScreenType::StageClear});
}

// The next stage plays on the run with a new board; a new run starts afresh.
TEST_F(EndlessModeTest, TheNextStageKeepsTheRunAndANewRunStartsAtStageZeroWithThreeHearts) {
    Boot();
    StartWrongBoard();
    LoseHeart();
    // Holding the pointer keeps the run alive and lets the test tell later whether the same object
    // is still in play.
    std::shared_ptr<PlayerData::CurrentGame> run = State().currentGameSettings;
    // Sets by hand what a cleared stage leaves behind: the next stage number, a score, and the run
    // stored in the player's data.
    run->stage(1);
    run->score = 120;
    Data().currentEndlessGame = run;
    // Copied now, because the next stage changes the seed inside the same run.
    int seed = run->mapSeed;
    Mode().NextStage();
    automation.Frames(3);
    automation.Seconds(0.6);
    // The type asks for a new board even though the run, with its two hearts, stage and score,
    // goes on.
    EXPECT_EQ(State().gameType, GameType::NewEndless);
    EXPECT_EQ(State().currentGameSettings, run);
    EXPECT_NE(run->mapSeed, seed);
    EXPECT_EQ(Hearts(), 2);
    EXPECT_EQ(Text("Game/Canvas/SafeArea/EndlessPanel/Stage/Value"), "1");
    EXPECT_EQ(Text("Game/Canvas/SafeArea/EndlessPanel/Score/Value"), "120");
    EXPECT_FALSE(HeartFull(2));

    run->isGameEnded = true;
    Mode().NewEndlessGame();
    automation.Frames(3);
    automation.Seconds(0.6);
    // A different object this time, so nothing of the ended run can carry over.
    EXPECT_NE(State().currentGameSettings, run);
    EXPECT_EQ(State().currentGameSettings->stage(), 0);
    EXPECT_EQ(Hearts(), 3);
}

// The pause panel offers no layout change in endless games: it would end the run without a word.
TEST_F(EndlessModeTest, ThePausePanelHasNoLayoutChangeInARun) {
    Boot();
    StartGame(GameType::NewEndless);
    Tap("Game/Canvas/SafeArea/TopBar/Pause");
    EXPECT_TRUE(Shown("Game/Overlay/Paused"));
    EXPECT_FALSE(Shown("Game/Overlay/Paused/Card/NextLayout"));
    EXPECT_FALSE(Shown("Game/Overlay/Paused/Card/LayoutTitle"));
    Tap("Game/Overlay/Paused/Card/Resume");
    // Changing the type within the open scene shows that the panel decides anew each time it is
    // opened.
    State().gameType = GameType::NewGame;
    Tap("Game/Canvas/SafeArea/TopBar/Pause");
    EXPECT_TRUE(Shown("Game/Overlay/Paused/Card/NextLayout"));
}

// A save that holds the empty record of a run never played continues as a new run.
TEST_F(EndlessModeTest, ASavedEmptyRunContinuesAsANewRunWithThreeHearts) {
    Boot();
    Data().currentEndlessGame = std::make_shared<PlayerData::CurrentGame>();
    StartGame(GameType::Endless);
    // Continuing was asked for, but the type turns to a new run, which brings three hearts and a
    // built board.
    EXPECT_EQ(State().gameType, GameType::NewEndless);
    EXPECT_EQ(Hearts(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(HeartFull(i));
    EXPECT_FALSE(Game()->hiddenCells.empty());
}

}  // namespace
