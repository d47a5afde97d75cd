#pragma once

#include <vector>

#include "core/EventInterfaces.h"
#include "core/SoundManager.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/TweenEase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

class GameController;
class HeartController;

// The endless mode of the scene "Game": the heads-up panel with stage, score and hearts, the answer
// button that submits the whole board, the heart losses, and the way on to the next stage or a
// new run.
class EndlessModeController : public engine::Component, public IEndlessModeHander {
public:
    static constexpr double loseHeartDelay = 0.52;
    static constexpr double lifePanelDelay = 0.92;

    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::Text> stageLabel, scoreLabel;
    engine::Handle<engine::Text> stageLifeLabel, scoreLifeLabel;
    engine::Handle<engine::GameObject> heartsPanel;
    engine::Handle<engine::GameObject> timerPanel;
    std::vector<engine::Handle<HeartController>> hearts;
    engine::Handle<engine::GameObject> lifePanel;
    engine::Handle<engine::GameObject> gameFailedPanel;
    engine::Handle<GameController> gameController;
    SimpleSound answerRightSound, answerWrongSound;
    engine::Handle<engine::CanvasGroup> buttonAnswerCanvasGroup;
    float buttonAnswerDuration = 0.3f;
    engine::Ease buttonAnswerEase = engine::Ease::OutBack;
    float buttonAnswerPosYOffset = 60;
    float buttonAnswerDefaultPositionY = 0;
    bool buttonAnswerIsCurrentlyActive = false;

    void Init();
    void OnInit() override { Init(); }
    void OnLoseHeart() override;
    void OnShowSendConfirmationPanel() override {}
    void OnRefreshHearts() override { UpdateHeartsUI(); }
    void OnToggleButton(bool isActive) override;
    void UpdateHeartsUI();

    // The answer button: a right board clears the stage, a wrong one costs a heart. One click books
    // one result: nothing while the button is hidden or going, or while a loss plays.
    void SubmitAnswer();
    void GiveUp();
    void NextStage();
    void NewEndlessGame();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task LoseHeartAnimation();
    void AnimateHeart(int index);
    static void OpenGame();

    bool isLoseAnimationRunning_ = false;
};
