/*
 * Runs whole quizzes in the game scene and checks the score, the hint, the clock, pauses and each
 * way a run can end. The tests boot, set the saved data they need, start a quiz, then answer
 * through Answer, which works out the right button from the question's label. Results are read
 * from the quiz controller, the shared game state, the saved data and the log. The run lasts 100
 * s, and StartGame has already used about 0.6 s of it, which the timed tests allow for.
 */
#include <gtest/gtest.h>

#include "modes/QuizAnswerButton.h"
#include "modes/QuizController.h"
#include "support/GameSceneTest.h"
#include "support/QuizAnswer.h"
#include "support/WinCounter.h"

namespace {

// Quizzes in the whole game, played through the automation driver.
class QuizModeTest : public GameSceneTest {
protected:
    // Looked up on each call, so it finds the controller of the scene now open, also after a new
    // quiz has replaced the old one.
    QuizController& Quiz() const { return *automation.Find("Game/Canvas/QuizController")->GetComponent<QuizController>(); }
    static std::string ButtonPath(int i) { return engine::Format("Game/Canvas/SafeArea/Quiz/Answer_{0}", i); }
    QuizAnswerButton& Button(int i) const { return *automation.Find(ButtonPath(i))->GetComponent<QuizAnswerButton>(); }
    // The button that answers the question, worked out from the label alone.
    int RightButton() const {
        // The label is solved here without reading equation.answer, so a wrong answer stored by
        // the controller would show up.
        const std::string label = Text("Game/Canvas/SafeArea/Quiz/Question/Equation");
        for (int i = 0; i < 4; ++i) {
            if (AnswersQuiz(label, Button(i).value)) return i;
        }
        return -1;
    }
    // Right button 0 gives 1, right button 2 gives 0. With no right button (-1) it also gives 0.
    int WrongButton() const { return RightButton() == 0 ? 1 : 0; }
    int Score() const { return GameStateController::Instance().quizScore; }
    void Answer(bool right) {
        // Picked before the tap, since an answer brings the next question and new values on the
        // buttons.
        int button = right ? RightButton() : WrongButton();
        ASSERT_GE(button, 0);
        Tap(ButtonPath(button));
    }
};

TEST_F(QuizModeTest, AQuizShowsItsScreenInPlaceOfTheBoard) {
    Boot();
    StartGame(GameType::Quiz);
    EXPECT_TRUE(Shown("Game/Canvas/SafeArea/Quiz"));
    EXPECT_TRUE(Shown("Game/Canvas/SafeArea/TopBar/QuizScore"));
    EXPECT_TRUE(Shown("Game/Canvas/SafeArea/TopBar/Pause"));
    for (const char* piece : {"Board", "Tray", "TopBar/Sort", "TopBar/Clock"})
        EXPECT_FALSE(Shown(std::string("Game/Canvas/SafeArea/") + piece)) << piece;
    EXPECT_FALSE(Shown("Game/Canvas/Generation"));
    EXPECT_FALSE(Shown("Game/Canvas/SafeArea/EndlessPanel"));
    EXPECT_FLOAT_EQ(Quiz().timer->maxValue(), 100);
    const QuizController::QuizEquation& question = Quiz().equation;
    EXPECT_NE(question.label.find('?'), std::string::npos);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(Button(i).value);
    // Copies are sorted because the buttons may show the answers in another order; comparing whole
    // lists also catches a value missing or shown twice.
    std::vector<int> all = question.allAnswers;
    std::sort(shown.begin(), shown.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(shown, all);
    EXPECT_GE(RightButton(), 0);

    automation.Seconds(1);
    // 100 - 0.6 spent in StartGame - 1 = 98.4 s left.
    EXPECT_NEAR(Quiz().timer->value(), 98.4f, 0.1f);
}

TEST_F(QuizModeTest, RightAnswersAddAndWrongOnesTakeAwayNeverBelowZero) {
    Boot();
    StartGame(GameType::Quiz);
    struct Step {
        bool right;
        int score;
    };
    // A right answer adds 120 and a wrong one takes 120, stopping at 0. The first and the last
    // step are wrong answers at 0, which must not go negative.
    for (const Step& step : {Step{false, 0}, Step{true, 120}, Step{true, 240}, Step{false, 120}, Step{false, 0}, Step{false, 0}}) {
        std::string before = Quiz().equation.label;
        Answer(step.right);
        EXPECT_EQ(Score(), step.score);
        EXPECT_EQ(Text("Game/Canvas/SafeArea/TopBar/QuizScore/Score/Value"), std::to_string(step.score));
    }
    // Wrong answers count even when the score has nothing to lose: four here, though only two of
    // them lowered it.
    EXPECT_EQ(GameStateController::Instance().quizCorrectAnswers, 2);
    EXPECT_EQ(GameStateController::Instance().quizWrongAnswers, 4);
}

TEST_F(QuizModeTest, TheHintLeavesTheRightButtonAndOneWrongOnceAQuestionAndSpendsOneHint) {
    Boot();
    Data().currency[Currency::Hints] = 2;
    StartGame(GameType::Quiz);
    logs.clear();
    Tap("Game/Canvas/SafeArea/TopBar/Hint");
    int visible = 0;
    // Adds one for each button still shown; together with the check on the right button, the two
    // left are the right one and one wrong.
    for (int i = 0; i < 4; ++i) visible += !Button(i).IsHidden();
    EXPECT_EQ(visible, 2);
    EXPECT_FALSE(Button(RightButton()).IsHidden());
    EXPECT_EQ(Data().currency[Currency::Hints], 1);
    EXPECT_FALSE(Shown("Game/Canvas/SafeArea/TopBar/Hint"));
    EXPECT_TRUE(Logged("[Metrics] Sending hint_quiz"));

    // Asked twice for one question, the hint acts and spends once.
    EventBusSystem::EventBus::RaiseEvent<IHintUseHandler>([](IHintUseHandler& h) { h.OnUseHint(); });
    EXPECT_EQ(Data().currency[Currency::Hints], 1);

    // The next question brings back the hint button and all four answers, so the hint's effect
    // lasts for one question.
    Answer(true);
    EXPECT_TRUE(Shown("Game/Canvas/SafeArea/TopBar/Hint"));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Button(i).IsHidden()) << i;
}

// The countdown starts 94 s into the run; a pause at 90 s keeps its 4 s, and the pause holds the
// time bar too.
TEST_F(QuizModeTest, TheCountdownStartsAt94SecondsAndAPauseKeepsWhatIsLeft) {
    Boot();
    StartGame(GameType::Quiz);
    // StartGame has run 0.6 s, so this puts the tap on Pause at 90 s of the quiz.
    automation.Seconds(90 - 0.6);
    Tap("Game/Canvas/SafeArea/TopBar/Pause");
    float value = Quiz().timer->value();
    automation.Seconds(30);
    EXPECT_FLOAT_EQ(Quiz().timer->value(), value);
    // Active means still waiting: the sequence ends when the countdown starts. Thirty seconds of
    // pause would have finished it had it gone on running.
    EXPECT_TRUE(Quiz().timerSoundSequence.IsActive());
    Tap("Game/Overlay/Paused/Card/Resume");
    // 3.8 s is short of the 4 s left and 3.8 + 0.3 = 4.1 s is past them, so the start is caught
    // between the two.
    automation.Seconds(3.8);
    EXPECT_TRUE(Quiz().timerSoundSequence.IsActive()) << "4 s were left";
    automation.Seconds(0.3);
    EXPECT_FALSE(Quiz().timerSoundSequence.IsActive());
    EXPECT_GT(SoundManager::Instance().soundSource->playingCount(), 0);
    // The countdown only sounds the last seconds; the run itself goes on to 100 s.
    EXPECT_TRUE(Quiz().Run().IsRunning());
}

// A shop opened by the hint pauses the quiz; the pause panel's Resume runs it again.
TEST_F(QuizModeTest, TheShopOfTheHintPausesTheQuizUntilTheResume) {
    Boot();
    // With neither hints nor coins, the hint button leads to the shop.
    Data().currency[Currency::Hints] = 0;
    Data().currency[Currency::Coins] = 0;
    StartGame(GameType::Quiz);
    OpenOnTop("Game/Canvas/SafeArea/TopBar/Hint");
    ASSERT_NE(engine::SceneManager::GetSceneByName("Shop"), nullptr);
    float value = Quiz().timer->value();
    automation.Seconds(5);
    EXPECT_FLOAT_EQ(Quiz().timer->value(), value);
    CloseOnTop("Shop/Canvas/SafeArea/TitleBar/Close");
    // Closing the shop does not restart the clock; the player comes back to the pause panel first.
    EXPECT_TRUE(Shown("Game/Overlay/Paused"));
    EXPECT_FALSE(Shown("Game/Overlay/Paused/Card/NextLayout"));
    Tap("Game/Overlay/Paused/Card/Resume");
    automation.Seconds(1);
    // One second has run since Resume; 0.9 leaves room for the length of a frame.
    EXPECT_LT(Quiz().timer->value(), value - 0.9f);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Button(i).IsHidden()) << "no hint was given";
}

TEST_F(QuizModeTest, TheEndBooksTheBestPostsItAndLeavesTheButtonsDead) {
    Boot();
    // Two right answers make 2 * 120 = 240, exactly the stored best, to test the case of a tie.
    Data().quizMaxScore = 240;
    Data().currency[Currency::Hints] = 1;
    StartGame(GameType::Quiz);
    Answer(true);
    Answer(true);
    WinCounter counter;
    logs.clear();
    automation.Seconds(100);
    EXPECT_EQ(counter.wins, std::vector<EndScreenType>{EndScreenType::Default});
    EXPECT_TRUE(Logged("[Game] Quiz Win"));
    EXPECT_TRUE(Logged("[Metrics] Sending quiz_finish"));
    // The number is the same whether or not it was written again, so the post checked below is
    // what shows that a tie counts as a best.
    EXPECT_EQ(Data().quizMaxScore, 240) << "an equal score is stored";
    automation.Seconds(1);
    EXPECT_TRUE(Logged("Posted new score to leaderboard Quiz")) << "and posted again";

    // The buttons are not reset after the end: a tap counts nothing, a hint spends nothing.
    Quiz().OnSetAnswer(Quiz().equation.answer);
    Button(0).SetAnswer();
    EventBusSystem::EventBus::RaiseEvent<IHintUseHandler>([](IHintUseHandler& h) { h.OnUseHint(); });
    EXPECT_EQ(Score(), 240);
    EXPECT_EQ(GameStateController::Instance().quizCorrectAnswers, 2);
    EXPECT_EQ(GameStateController::Instance().quizWrongAnswers, 0);
    EXPECT_EQ(Data().currency[Currency::Hints], 1);
    // Still one win: the late calls must not end the run a second time.
    EXPECT_EQ(counter.wins.size(), 1u);
}

TEST_F(QuizModeTest, ALowerScoreLeavesTheBestAndPostsNothing) {
    Boot();
    // One right answer gives 120, well under this best.
    Data().quizMaxScore = 500;
    StartGame(GameType::Quiz);
    Answer(true);
    logs.clear();
    // One second more than the run, as in the test above, where the post is looked for a second
    // after the end.
    automation.Seconds(101);
    EXPECT_EQ(Data().quizMaxScore, 500);
    EXPECT_FALSE(Logged("leaderboard Quiz"));
}

TEST_F(QuizModeTest, LeavingTheSceneMidRunBooksNothingAndStopsTheCountdown) {
    Boot();
    StartGame(GameType::Quiz);
    Answer(true);
    // With the 0.6 s of StartGame this is past the countdown's start at 94 s and short of the end
    // at 100 s, so its sound is playing when the scene is left.
    automation.Seconds(95);
    ASSERT_GT(SoundManager::Instance().soundSource->playingCount(), 0);
    WinCounter counter;
    SceneLoader::Instance().OpenScene(ScenesData::MainMenu, engine::LoadSceneMode::Single);
    automation.Frames(3);
    // 0.6 + 95 + 10 goes beyond 100 s, so a run that survived its scene would have booked its end
    // by now.
    automation.Seconds(10);
    EXPECT_TRUE(counter.wins.empty());
    EXPECT_FALSE(Logged("[Game] Quiz Win"));
    EXPECT_EQ(Data().quizMaxScore, 0);
    EXPECT_EQ(SoundManager::Instance().soundSource->playingCount(), 0);
}

// With no equation filler there is no question: the run ends as when its time is up, and the
// window does not freeze.
TEST_F(QuizModeTest, NoQuestionEndsTheRunAsWhenTheTimeIsUp) {
    Boot();
    StartGame(GameType::Quiz);
    WinCounter counter;
    // The question on screen stays and can be answered; it is the next one that can no longer be
    // made once the controller's handle is empty.
    Quiz().gameController = {};
    Answer(true);
    EXPECT_EQ(counter.wins, std::vector<EndScreenType>{EndScreenType::Default});
    // Both the run and its timer have to stop, or the time running out later would end the quiz
    // again.
    EXPECT_FALSE(Quiz().Run().IsRunning());
    EXPECT_FALSE(Quiz().timerSequence.IsActive());
    EXPECT_TRUE(Logged("[Quiz Mode] No equation of one operator could be generated either; the quiz ends"));
}

TEST_F(QuizModeTest, ThePressHighlightFadesInAndOutFromWhereItStands) {
    Boot();
    StartGame(GameType::Quiz);
    QuizAnswerButton& button = Button(0);
    engine::CanvasGroup& highlight = *button.canvasGroup.Get();
    button.PointerDown();
    automation.Seconds(button.canvasGroupSpeed + 0.05);
    EXPECT_FLOAT_EQ(highlight.alpha, 1);
    button.PointerUp();
    // canvasGroupSpeed is the time of a full fade in seconds, so half of it leaves the highlight
    // partly lit.
    automation.Seconds(button.canvasGroupSpeed / 2);
    EXPECT_GT(highlight.alpha, 0);
    button.PointerDown();
    // Half the time is enough only because the fade picks up from the present alpha; starting over
    // from 0 it would not reach 1 here.
    automation.Seconds(button.canvasGroupSpeed / 2 + 0.05);
    EXPECT_FLOAT_EQ(highlight.alpha, 1);
}

TEST_F(QuizModeTest, ANewQuizStartsAFreshRun) {
    Boot();
    StartGame(GameType::Quiz);
    Answer(true);
    Quiz().NewGameQuiz();
    // The new run needs a few frames to come up before its score and state are read.
    automation.Frames(3);
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(Quiz().Run().IsRunning());
    EXPECT_EQ(State().gameType, GameType::Quiz);
}

}  // namespace
