/*
 * Runs a timed quiz when the current game type is Quiz. OnInit hides the board pieces, and
 * StartGameMode sets up the score, the time bar and the countdown sound before asking for a first
 * question. An accepted answer goes through OnSetAnswer to QuizRun for scoring and then to
 * NewRound for the next equation. When the time runs out or no question can be made, EndGameMode
 * stores the best score and raises the win event.
 */
#include "modes/QuizController.h"

#include <algorithm>

#include "board/GameController.h"
#include "core/DataStorage.h"
#include "core/GameStateController.h"
#include "core/MetricsController.h"
#include "core/SceneLoader.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UiTweens.h"
#include "modes/QuizAnswerButton.h"
#include "progression/LeaderboardController.h"

namespace {
using EventBusSystem::EventBus;
}  // namespace

void QuizController::Awake() { EventBus::Subscribe(this); }

// Leaving the scene books nothing: the sequences stop without completing, and the countdown with
// every other sound.
void QuizController::OnDestroy() {
    EventBus::Unsubscribe(this);
    timerSequence.Kill();
    timerSoundSequence.Kill();
    if (IsQuiz()) SoundManager::Instance().StopAllSounds();
}

bool QuizController::IsQuiz() { return GameStateController::Instance().gameType == GameType::Quiz; }

QuizQuestions& QuizController::Questions() {
    if (!questions_) {
        // The filler keeps a handle instead of `this` and reports failure once the controller or
        // its GameController is gone. Every try then fails, GetNewEquation returns nothing and the
        // run ends.
        engine::Handle<QuizController> self(this);
        questions_ = std::make_unique<QuizQuestions>([self](QuizQuestions::Cells& cells) {
            GameController* filler = self.Get() ? self.Get()->gameController.Get() : nullptr;
            return filler && filler->GenerateMissingCells(cells);
        });
    }
    return *questions_;
}

void QuizController::OnInit() {
    bool isQuiz = IsQuiz();
    SetActive(canvas, isQuiz);
    SetActive(quizScorePanel, isQuiz);
    if (!isQuiz) return;
    for (const auto& piece : boardPieces) SetActive(piece, false);
    StartGameMode();
}

void QuizController::StartGameMode() {
    if (engine::Slider* bar = timer.Get()) {
        bar->SetMaxValue(gameDuration);
        bar->SetValue(gameDuration);
    }
    // Start comes before ShowScore, which then shows zero, and before NewRound, whose call to
    // EndGameMode does nothing unless the run is running.
    run_.Start();
    ShowScore();
    if (engine::Slider* bar = timer.Get())
        timerSequence = engine::Tweens::Sequence().Append(engine::UiTweens::Value(*bar, 0, gameDuration).SetEase(engine::Ease::Linear));
    else
        timerSequence = engine::Tweens::Sequence().AppendInterval(gameDuration);
    engine::Handle<QuizController> self(this);
    timerSequence.OnComplete([self] {
        if (QuizController* quiz = self.Get()) quiz->EndGameMode();
    });
    // A run shorter than the countdown plays it at once.
    SimpleSound sound = timerSound;
    // With a duration of 100 the sound comes after 94 seconds; with 4, max turns the negative wait
    // into 0.
    timerSoundSequence = engine::Tweens::Sequence()
                             .AppendInterval(std::max(0.0, gameDuration - countdownSeconds))
                             .AppendCallback([sound] { SoundManager::Instance().PlaySimpleSound(sound); });
    // This comes last because a failed first question ends the run at once, and EndGameMode must
    // find both sequences set up to stop them.
    NewRound();
}

void QuizController::NewRound() {
    std::optional<QuizEquation> next = Questions().GetNewEquation();
    if (!next) {
        EndGameMode();
        return;
    }
    equation = std::move(*next);
    run_.NewQuestion();
    if (engine::Text* label = quizLabel.Get()) label->text = equation.label;
    // The right value is first in allAnswers, so the positions are shuffled. With order 2, 0, 3, 1
    // it lands on the second button.
    std::vector<int> order = QuizQuestions::ShuffledOrder(static_cast<int>(equation.allAnswers.size()));
    for (size_t i = 0; i < buttons.size() && i < order.size(); ++i)
        if (QuizAnswerButton* button = buttons[i].Get()) button->Init(equation.allAnswers[order[i]]);
    SetActive(hintButton, true);
}

void QuizController::OnSetAnswer(int givenAnswer) {
    if (!run_.Answer(givenAnswer, equation.answer)) return;
    ShowScore();
    NewRound();
}

void QuizController::ShowScore() {
    GameStateController& state = GameStateController::Instance();
    state.quizCorrectAnswers = run_.correctAnswers;
    state.quizWrongAnswers = run_.wrongAnswers;
    state.quizScore = run_.score;
    if (engine::Text* label = quizScoreLabel.Get()) label->text = std::to_string(run_.score);
}

void QuizController::OnUseHint() {
    // The game type is tested first so that UseHint, which spends the question's hint, is not
    // called outside a quiz.
    if (!IsQuiz() || !run_.UseHint()) return;
    MetricsController::Instance().Send("hint_quiz");
    std::vector<QuizAnswerButton*> wrong;
    bool rightSkipped = false;
    for (const auto& handle : buttons) {
        QuizAnswerButton* button = handle.Get();
        if (!button) continue;
        if (!rightSkipped && button->value == equation.answer) {
            rightSkipped = true;
            continue;
        }
        wrong.push_back(button);
    }
    std::vector<int> order = QuizQuestions::ShuffledOrder(static_cast<int>(wrong.size()));
    // At most two wrong buttons are hidden, picked at random; with four buttons one wrong value
    // stays beside the right one.
    for (size_t i = 0; i < order.size() && i < 2; ++i) wrong[order[i]]->ToggleHide(true);
    SetActive(hintButton, false);
    EventBus::RaiseEvent<IHintUsedHandler>([](IHintUsedHandler& h) { h.OnUsed(); });
}

void QuizController::SetPause(bool isPause) {
    if (!IsQuiz()) return;
    for (const engine::TweenSequence& sequence : {timerSequence, timerSoundSequence}) {
        if (isPause)
            sequence.Pause();
        else
            sequence.Play();
    }
}

void QuizController::EndGameMode() {
    // The timer and a failed question both lead here; this check and the End after it let a run be
    // booked only once.
    if (!run_.IsRunning()) return;
    run_.End();
    // No question could be made: the time bar and the countdown stop where they stand.
    timerSequence.Kill();
    timerSoundSequence.Kill();
    engine::Debug::Log("[Game] Quiz Win");
    MetricsController::Instance().Send("quiz_finish");
    // StoreBest writes into the player data itself, and it runs before OnWin is raised because
    // SolvedPanel saves that data when it handles the event.
    if (run_.StoreBest(DataStorage::Instance().PlayerData.quizMaxScore))
        LeaderboardController::Instance().PostScore(LeaderboardTable::Quiz);
    EventBus::RaiseEvent<IWinHandler>([](IWinHandler& h) { h.OnWin(EndScreenType::Default); });
}

void QuizController::NewGameQuiz() { SceneLoader::Instance().OpenScene(ScenesData::Game, engine::LoadSceneMode::Single); }
