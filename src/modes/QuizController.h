#pragma once

#include <memory>
#include <vector>

#include "core/EventInterfaces.h"
#include "core/SoundManager.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "modes/QuizQuestions.h"
#include "modes/QuizRun.h"

class GameController;
class QuizAnswerButton;

// The quiz of the scene "Game": a timed run of single equations with four answer buttons, its
// score and hint, and its end, which books the best score.
class QuizController : public engine::Component, public IQuizModeHandler, public IHintUseHandler, public IPauseHandler {
public:
    using QuizEquation = ::QuizEquation;
    // The countdown sound starts this long before the end.
    static constexpr double countdownSeconds = 6;

    engine::Handle<engine::GameObject> canvas;
    engine::Handle<engine::GameObject> quizScorePanel;
    engine::Handle<GameController> gameController;
    std::vector<engine::Handle<QuizAnswerButton>> buttons;
    float gameDuration = 100;
    engine::Handle<engine::Slider> timer;
    engine::Handle<engine::Text> quizLabel;
    engine::Handle<engine::Text> quizScoreLabel;
    engine::Handle<engine::GameObject> hintButton;
    SimpleSound timerSound;
    // In a quiz the board's own pieces (board, tray, generation overlay, sort control, clock) are hidden.
    std::vector<engine::Handle<engine::GameObject>> boardPieces;
    QuizEquation equation;
    engine::TweenSequence timerSequence, timerSoundSequence;

    void OnInit() override;
    void OnSetAnswer(int givenAnswer) override;
    void OnUseHint() override;
    void InitTime(int) override {}
    void SetPause(bool isPause) override;
    void NewGameQuiz();

    void StartGameMode();
    void NewRound();
    void EndGameMode();
    const QuizRun& Run() const { return run_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static bool IsQuiz();
    QuizQuestions& Questions();
    void ShowScore();

    QuizRun run_;
    std::unique_ptr<QuizQuestions> questions_;
};
