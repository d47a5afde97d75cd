/*
 * Keeps the score of one run; the bool results tell the controller whether an answer or hint
 * counted and whether a best score was stored.
 */
#include "modes/QuizRun.h"

#include <algorithm>

void QuizRun::Start() {
    correctAnswers = 0;
    wrongAnswers = 0;
    score = 0;
    isHintUsed_ = false;
    isRunning_ = true;
}

void QuizRun::End() { isRunning_ = false; }

bool QuizRun::Answer(int givenAnswer, int answer) {
    if (!isRunning_) return false;
    if (givenAnswer == answer) {
        correctAnswers += 1;
        score += pointsPerAnswer;
    } else {
        // A wrong answer at 240 leaves 120, and one at 0 stays at 0.
        score = std::max(score - pointsPerAnswer, 0);
        wrongAnswers += 1;
    }
    return true;
}

bool QuizRun::UseHint() {
    if (!isRunning_ || isHintUsed_) return false;
    isHintUsed_ = true;
    return true;
}

bool QuizRun::StoreBest(int& best) const {
    if (score < best) return false;
    best = score;
    return true;
}
