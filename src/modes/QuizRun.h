#pragma once

// The counters of one quiz run and what may change them: answers and hints count only while the
// run is running, and the hint once per question.
class QuizRun {
public:
    static constexpr int pointsPerAnswer = 120;

    int correctAnswers = 0;
    int wrongAnswers = 0;
    int score = 0;

    // Zeroes the counters and runs.
    void Start();
    // The time is up, or no question could be made: nothing counts any more.
    void End();
    bool IsRunning() const { return isRunning_; }

    // A new question: its hint is free again.
    void NewQuestion() { isHintUsed_ = false; }
    // +120 for the right answer, -120 for a wrong one, never below 0. False, changing nothing, when
    // the run is not running.
    bool Answer(int givenAnswer, int answer);
    // True once per question of a running run: the hint may act.
    bool UseHint();
    // Stores the score as the best when it reaches it, an equal one too: true when it was stored
    // and is to be posted.
    bool StoreBest(int& best) const;

private:
    bool isRunning_ = false;
    bool isHintUsed_ = false;
};
