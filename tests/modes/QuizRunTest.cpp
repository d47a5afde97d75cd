/*
 * Runs the quiz scoring object through answers, hints and best-score storage. Start opens a run
 * and zeroes its counters, End closes it, and answers or hints outside that span return false and
 * leave the score and counters alone.
 */
#include <gtest/gtest.h>

#include "modes/QuizRun.h"

namespace {

struct AnswerCase {
    int scoreBefore;
    int given;
    int scoreAfter, correct, wrong;
};

TEST(QuizRun, ARightAnswerAddsAndAWrongOneTakesAwayNeverBelowZero) {
    for (const AnswerCase& c : {AnswerCase{0, 7, 120, 1, 0}, AnswerCase{0, 8, 0, 0, 1}, AnswerCase{120, 8, 0, 0, 1},
                                AnswerCase{300, 8, 180, 0, 1}, AnswerCase{50, 8, 0, 0, 1}}) {
        QuizRun run;
        run.Start();
        // Set after Start, which would zero it. A wrong answer costs 120 with a floor of zero: 300
        // leaves 180, while 50 leaves 0.
        run.score = c.scoreBefore;
        EXPECT_TRUE(run.Answer(c.given, 7));
        EXPECT_EQ(run.score, c.scoreAfter) << c.scoreBefore << " " << c.given;
        EXPECT_EQ(run.correctAnswers, c.correct);
        EXPECT_EQ(run.wrongAnswers, c.wrong);
    }
}

TEST(QuizRun, AStartZeroesTheCounters) {
    QuizRun run;
    run.Start();
    run.Answer(1, 1);
    run.Answer(2, 1);
    run.Start();
    EXPECT_EQ(run.score, 0);
    EXPECT_EQ(run.correctAnswers, 0);
    EXPECT_EQ(run.wrongAnswers, 0);
}

TEST(QuizRun, AfterTheEndAnswersAndHintsChangeNothing) {
    QuizRun run;
    EXPECT_FALSE(run.Answer(1, 1)) << "before the start";
    EXPECT_FALSE(run.UseHint());
    run.Start();
    run.Answer(1, 1);
    run.End();
    EXPECT_FALSE(run.Answer(1, 1));
    EXPECT_FALSE(run.Answer(2, 1));
    // A new question renews the hint during a run, but must not do so once the run has ended.
    run.NewQuestion();
    EXPECT_FALSE(run.UseHint());
    EXPECT_EQ(run.score, 120);
    EXPECT_EQ(run.correctAnswers, 1);
    EXPECT_EQ(run.wrongAnswers, 0);
}

TEST(QuizRun, TheHintActsOncePerQuestion) {
    QuizRun run;
    run.Start();
    EXPECT_TRUE(run.UseHint());
    EXPECT_FALSE(run.UseHint());
    run.NewQuestion();
    EXPECT_TRUE(run.UseHint());
}

TEST(QuizRun, AScoreThatReachesTheBestIsStoredAndPostedAnEqualOneToo) {
    struct Case {
        int score, best;
        bool stored;
        int bestAfter;
    };
    for (const Case& c : {Case{240, 120, true, 240}, Case{120, 120, true, 120}, Case{0, 0, true, 0}, Case{0, 120, false, 120}}) {
        QuizRun run;
        run.score = c.score;
        int best = c.best;
        // best is passed by reference and holds the score afterwards if the score is at least as
        // high; 0 against 120 leaves it at 120.
        EXPECT_EQ(run.StoreBest(best), c.stored) << c.score << " against " << c.best;
        EXPECT_EQ(best, c.bestAfter);
    }
}

}  // namespace
