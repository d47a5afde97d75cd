/*
 * Runs the endless mode's panel, answer button and heart losses on the live game record.
 * SubmitAnswer checks the board and raises either a win or a heart loss on the event bus; the loss
 * comes back to OnLoseHeart, which changes the record through EndlessRun first and only then plays
 * the animation. Two flags keep a click from counting twice: buttonAnswerIsCurrentlyActive and
 * isLoseAnimationRunning_.
 */
#include "modes/EndlessModeController.h"

#include "board/GameController.h"
#include "board/HeartController.h"
#include "core/GameStateController.h"
#include "core/GameTypeRules.h"
#include "core/SceneLoader.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweens.h"
#include "modes/EndlessRun.h"

namespace {
using EventBusSystem::EventBus;

// The pointer is followed without a check, so a current game must be set before anything here
// calls this.
PlayerData::CurrentGame& Live() { return *GameStateController::Instance().currentGameSettings; }

void SetText(const engine::Handle<engine::Text>& label, int value) {
    if (engine::Text* text = label.Get()) text->text = std::to_string(value);
}

// A hidden button lets the touches through to the tray under it.
void SetTakesClicks(engine::CanvasGroup& button, bool takes) {
    button.interactable = takes;
    button.blocksRaycasts = takes;
}

void BlockInput(bool isBlocking) {
    EventBus::RaiseEvent<IInputBlockHandler>([isBlocking](IInputBlockHandler& h) { h.OnToggle(isBlocking); });
}
}  // namespace

void EndlessModeController::Awake() { EventBus::Subscribe(this); }

void EndlessModeController::OnDestroy() { EventBus::Unsubscribe(this); }

void EndlessModeController::Init() {
    bool isEndless = GameTypeRules::IsEndless(GameStateController::Instance().gameType);
    SetActive(panel, isEndless);
    SetActive(heartsPanel, isEndless);
    if (isEndless) {
        SetActive(timerPanel, false);
        const PlayerData::CurrentGame& live = Live();
        SetText(stageLabel, live.stage());
        SetText(stageLifeLabel, live.stage());
        SetText(scoreLabel, live.score);
        SetText(scoreLifeLabel, live.score);
        UpdateHeartsUI();
    }
    // This part runs in every game type. The position is read while the button is at rest, since
    // OnToggleButton adds its offset to it.
    if (engine::CanvasGroup* button = buttonAnswerCanvasGroup.Get()) {
        buttonAnswerDefaultPositionY = engine::RectTransform::Of(button->gameObject()).anchoredPosition().y;
        button->alpha = 0;
        SetTakesClicks(*button, false);
    }
}

void EndlessModeController::UpdateHeartsUI() {
    for (int i = 0; i < static_cast<int>(hearts.size()); ++i)
        if (HeartController* heart = hearts[i].Get()) heart->SetHeart(EndlessRun::IsHeartFull(Live(), i));
}

void EndlessModeController::OnToggleButton(bool isActive) {
    // A repeated request returns here, so a move already under way is not started again.
    if (isActive == buttonAnswerIsCurrentlyActive) return;
    buttonAnswerIsCurrentlyActive = isActive;
    engine::CanvasGroup* button = buttonAnswerCanvasGroup.Get();
    if (!button) return;
    float targetY = buttonAnswerDefaultPositionY + (isActive ? buttonAnswerPosYOffset : 0);
    auto& rect = engine::RectTransform::Of(button->gameObject());
    // A show and a hide in quick turns must not leave two moves fighting over the button.
    engine::Tweens::Kill(engine::Handle<engine::Object>(button));
    engine::Tweens::Kill(engine::Handle<engine::Object>(&rect));
    engine::UiTweens::Fade(*button, isActive ? 1.0f : 0.0f, buttonAnswerDuration);
    engine::Handle<engine::CanvasGroup> group(button);
    // Clicks switch over only when the move ends. While the button fades out it still takes
    // touches, which is why SubmitAnswer checks the flag set at the top of this method.
    engine::UiTweens::AnchorPosY(rect, targetY, buttonAnswerDuration).SetEase(buttonAnswerEase).OnComplete([group, isActive] {
        if (engine::CanvasGroup* g = group.Get()) SetTakesClicks(*g, isActive);
    });
}

void EndlessModeController::SubmitAnswer() {
    if (!buttonAnswerIsCurrentlyActive || isLoseAnimationRunning_) return;
    GameController* board = gameController.Get();
    if (board && board->IsGuessNumbersRightTest()) {
        // The stage is booked: the button goes, so that a second click books nothing more.
        OnToggleButton(false);
        SoundManager::Instance().PlaySimpleSound(answerRightSound);
        EventBus::RaiseEvent<IWinHandler>([](IWinHandler& h) { h.OnWin(EndScreenType::StageClear); });
    } else {
        EventBus::RaiseEvent<IEndlessModeHander>([](IEndlessModeHander& h) { h.OnLoseHeart(); });
    }
}

void EndlessModeController::OnLoseHeart() {
    // The record loses the heart at once and the row follows later. With two hearts, one is left
    // and heartIndex is 1, the second heart of the row.
    EndlessRun::Loss loss = EndlessRun::LoseHeart(Live());
    if (!loss.isGameOver) {
        StartCoroutine(LoseHeartAnimation());
        return;
    }
    // The last heart takes no delay and no input block: its animation and the failed panel start
    // together.
    AnimateHeart(loss.heartIndex);
    SoundManager::Instance().PlaySimpleSound(answerWrongSound);
    SetActive(gameFailedPanel, true);
}

engine::Task EndlessModeController::LoseHeartAnimation() {
    // Set until the life panel is up, 0.52 + 0.92 = 1.44 seconds later, so SubmitAnswer cannot
    // take another heart meanwhile. The waits use real time and do not depend on the time scale.
    isLoseAnimationRunning_ = true;
    EventBus::RaiseEvent<IGameControllerHandler>([](IGameControllerHandler& h) { h.OnWaveAnimation(true); });
    BlockInput(true);
    co_await engine::WaitForSecondsRealtime{loseHeartDelay};
    // The record is already reduced, so the count of hearts left is also the zero-based index of
    // the one just lost.
    AnimateHeart(EndlessRun::Hearts(Live()));
    co_await engine::WaitForSecondsRealtime{lifePanelDelay};
    BlockInput(false);
    SetActive(lifePanel, true);
    isLoseAnimationRunning_ = false;
}

void EndlessModeController::AnimateHeart(int index) {
    // The row in the scene may hold fewer hearts than the record counts; an index beyond it plays
    // nothing.
    if (index < 0 || index >= static_cast<int>(hearts.size())) return;
    if (HeartController* heart = hearts[index].Get()) heart->AnimateHeart();
}

void EndlessModeController::GiveUp() {
    EventBus::RaiseEvent<IWinHandler>([](IWinHandler& h) { h.OnWin(EndScreenType::EndlessEnd); });
}

void EndlessModeController::NextStage() {
    // Set before the scene loads. This mark is the only difference from NewEndlessGame.
    Live().isNextStage = true;
    OpenGame();
}

void EndlessModeController::NewEndlessGame() { OpenGame(); }

void EndlessModeController::OpenGame() {
    GameStateController::Instance().gameType = GameType::NewEndless;
    SceneLoader::Instance().OpenScene(ScenesData::Game, engine::LoadSceneMode::Single);
}
