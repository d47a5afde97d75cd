#include <gtest/gtest.h>

#include "modes/EndlessModeController.h"
#include "modes/QuizAnswerButton.h"
#include "support/GameSceneTest.h"
#include "support/QuizAnswer.h"

namespace {

const std::string kMenu = "MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/";
const std::string kWin = "Game/GameWin/WinPanel/Card";
const std::string kGameOver = "Game/Endless/GameOver/Card";
const std::string kPanel = "Game/Canvas/SafeArea/EndlessPanel";

// Both modes from the main menu to their end screens, played through the automation driver as a
// player would: boards solved from the hidden spots' labels, quiz answers worked out from the label.
class ModesEndToEndTest : public GameSceneTest {
protected:
    std::string TextOf(const std::string& path) const {
        engine::GameObject* object = automation.Find(path);
        engine::Text* text = object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text : "<none>";
    }
    void WaitForGame() {
        automation.Frames(3);
        ASSERT_NE(Game(), nullptr);
        automation.Seconds(0.6);
    }

    // The tray tile whose label reads the number a spot's label holds.
    std::string TileFor(engine::Vector2 spot) const {
        const std::string number = TextOf(SpotPath(spot) + "/Label");
        for (const auto& tile : Game()->hiddenCells)
            if (!tile->isPlaced && TextOf(TilePath(*tile)) == number) return TilePath(*tile);
        return "<none>";
    }
    // Every spot gets the tile its label asks for; with swapTwo the first spot and the first of
    // another number each get the other's.
    void FillFromLabels(bool swapTwo) {
        std::vector<engine::Vector2> spots = HiddenSpots();
        size_t other = 1;
        while (swapTwo && other < spots.size() && TextOf(SpotPath(spots[other]) + "/Label") == TextOf(SpotPath(spots[0]) + "/Label"))
            ++other;
        ASSERT_LT(other, spots.size());
        for (size_t i = 0; i < spots.size(); ++i) {
            size_t source = swapTwo && i == 0 ? other : swapTwo && i == other ? 0 : i;
            Tap(SpotPath(spots[i]));
            Tap(TileFor(spots[source]));
        }
        automation.Seconds(0.5);
    }
    int Hearts() const { return GameStateController::Instance().currentGameSettings->hearts; }
};

TEST_F(ModesEndToEndTest, AnEndlessRunFromTheMenuThroughThreeStagesHeartsBoughtAndGivenUp) {
    Boot();
    Tap(kMenu + "Endless");
    WaitForGame();
    EXPECT_EQ(State().gameType, GameType::NewEndless);
    int score = 0;
    for (int stage = 0; stage < 3; ++stage) {
        EXPECT_EQ(TextOf(kPanel + "/Stage/Value"), std::to_string(stage));
        EXPECT_EQ(TextOf(kPanel + "/Score/Value"), std::to_string(score));
        FillFromLabels(false);
        Tap(kAnswer);
        automation.Seconds(0.6);
        SkipCoinsPage();
        Tap(kWin + "/Buttons/NextStage");
        WaitForGame();
        int next = State().currentGameSettings->score;
        EXPECT_GE(next - score, 110);
        EXPECT_LE(next - score, 130);
        score = next;
    }
    EXPECT_EQ(TextOf(kPanel + "/Stage/Value"), "3");

    // Wrong boards: heart 2, then heart 1, each with the input blocked for 1.44 s; the third shows
    // the game-over panel at once. A stage board of one number repeated is drawn again, as the
    // next-stage button draws it.
    RedrawUntilTwoNumbers(
        [this] {
            automation.Find("Game/Canvas/EndlessModeController")->GetComponent<EndlessModeController>()->NextStage();
            WaitForGame();
        },
        3);
    FillFromLabels(true);
    Tap(kAnswer);
    EXPECT_TRUE(Blocked());
    automation.Seconds(1.4);
    EXPECT_TRUE(Blocked());
    automation.Seconds(0.1);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(HeartFull(2));
    EXPECT_TRUE(HeartFull(1));
    Tap("Game/Endless/LifeLost/Card/Continue");
    LoseHeart();
    EXPECT_FALSE(HeartFull(1));
    Tap(kAnswer);
    EXPECT_TRUE(Shown(kGameOver));
    EXPECT_FALSE(Blocked());

    // A heart for exactly 200 coins reaches the file while the game runs.
    Data().currency[Currency::Coins] = 200;
    Tap(kGameOver + "/BuyForCoins");
    EXPECT_EQ(Hearts(), 1);
    EXPECT_NE(SaveFileText().find("\"Coins\":0"), std::string::npos);
    EXPECT_NE(SaveFileText().find("\"hearts\":1"), std::string::npos);

    // One for an ad watched to its end, coins unchanged; none for an ad closed early.
    LoseHeart();
    ASSERT_TRUE(Shown(kGameOver));
    Tap(kGameOver + "/BuyForAd");
    automation.Seconds(10.5);
    Tap("DontDestroyOnLoad/Advertisement/Close");
    EXPECT_EQ(Hearts(), 1);
    EXPECT_EQ(Data().currency[Currency::Coins], 0);
    LoseHeart();
    Tap(kGameOver + "/BuyForAd");
    automation.Seconds(3);
    automation.KeyBack();
    automation.Seconds(1);
    EXPECT_EQ(Hearts(), 0);
    EXPECT_TRUE(Shown(kGameOver));

    // Giving up: the run ends without coins, its best stored and posted.
    logs.clear();
    Tap(kGameOver + "/GiveUp");
    automation.Seconds(1);
    EXPECT_EQ(TextOf(kWin + "/Title"), "Game over");
    EXPECT_EQ(Data().currency[Currency::Coins], 0);
    EXPECT_EQ(Data().endlessMaxScore, score);
    EXPECT_TRUE(Logged("Posted new score to leaderboard Endless"));
    EXPECT_TRUE(Data().currentEndlessGame->isGameEnded);

    Tap(kWin + "/Buttons/NewGameEndless");
    WaitForGame();
    EXPECT_EQ(State().currentGameSettings->stage(), 0);
    EXPECT_EQ(Hearts(), 3);
    EXPECT_EQ(TextOf(kPanel + "/Stage/Value"), "0");
}

TEST_F(ModesEndToEndTest, AQuizFromTheMenuToItsEndScreen) {
    Boot();
    Data().currency[Currency::Hints] = 1;
    Tap(kMenu + "Quiz");
    WaitForGame();
    const std::string quiz = "Game/Canvas/SafeArea/Quiz/";
    auto right = [&]() {
        const std::string label = TextOf(quiz + "Question/Equation");
        for (int i = 0; i < 4; ++i) {
            if (AnswersQuiz(label, std::stoi(TextOf(quiz + "Answer_" + std::to_string(i) + "/Value")))) return i;
        }
        return -1;
    };
    auto score = [&] { return TextOf("Game/Canvas/SafeArea/TopBar/QuizScore/Score/Value"); };
    auto answer = [&](bool isRight) {
        int i = right();
        ASSERT_GE(i, 0);
        Tap(quiz + "Answer_" + std::to_string(isRight ? i : (i + 1) % 4));
    };
    answer(false);
    EXPECT_EQ(score(), "0");
    answer(true);
    answer(true);
    EXPECT_EQ(score(), "240");
    answer(false);
    EXPECT_EQ(score(), "120");

    Tap("Game/Canvas/SafeArea/TopBar/Hint");
    int visible = 0;
    for (int i = 0; i < 4; ++i) visible += engine::CanvasGroup::IsInteractable(*automation.Find(quiz + "Answer_" + std::to_string(i)));
    EXPECT_EQ(visible, 2);
    EXPECT_TRUE(engine::CanvasGroup::IsInteractable(*automation.Find(quiz + "Answer_" + std::to_string(right()))));
    EXPECT_EQ(Data().currency[Currency::Hints], 0);
    answer(true);
    EXPECT_EQ(score(), "240");

    logs.clear();
    automation.Seconds(100);
    ASSERT_TRUE(Shown(kWin));
    // The end screen covers the answers: a tap after the end reaches none of them.
    std::string error;
    EXPECT_FALSE(automation.Tap(quiz + "Answer_" + std::to_string(right()), error));
    EXPECT_EQ(score(), "240");
    EXPECT_EQ(TextOf(kWin + "/Statistics/CorrectAnswers/Value"), "3");
    EXPECT_EQ(TextOf(kWin + "/Statistics/WrongAnswers/Value"), "2");
    EXPECT_EQ(TextOf(kWin + "/Statistics/QuizScore/Value"), "240");
    EXPECT_NE(SaveFileText().find("\"quizMaxScore\":240"), std::string::npos);
    EXPECT_TRUE(Logged("Posted new score to leaderboard Quiz"));

    automation.Seconds(0.6);
    SkipCoinsPage();
    Tap(kWin + "/Buttons/NewGameQuiz");
    WaitForGame();
    EXPECT_EQ(score(), "0");
}

}  // namespace
