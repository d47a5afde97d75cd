/*
 * Takes a game from its win event to the buttons that lead on. OnWin books, fills the texts, saves
 * and opens the panel in one go; after that, a button call or the end of a fade or coroutine
 * starts the next step: ShowCoinsPage, CoinsAnimation, ActionAfterAnimation, then GetCoins or
 * ExitFromCoins, and at last ShowResultButtons. The steps share currentEndScreenType, set by the
 * first OnWin, and isExitWhenAnimationDone, which a claimed reward sets so that the next run of
 * the coins animation closes the page by itself.
 */
#include "modes/GameWin.h"

#include <algorithm>

#include "board/GameTimerController.h"
#include "core/DataStorage.h"
#include "core/DifficultySettings.h"
#include "core/GameStateController.h"
#include "core/LanguageController.h"
#include "core/MetricsController.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/ui/UiTweens.h"
#include "modes/WinBookkeeping.h"
#include "progression/LeaderboardController.h"
#include "services/AdsController.h"

namespace {

using EventBusSystem::EventBus;

constexpr double kFadeSeconds = 0.5;
constexpr double kPageButtonsFadeSeconds = 0.8;
constexpr double kResetSeconds = 0.01;
constexpr double kBeforeCoinSeconds = 0.2;
constexpr double kAfterCoinSeconds = 1.25;
constexpr double kAfterClaimSeconds = 2.4;
// The preview leaves this much room around the cells.
constexpr float kPreviewMargin = 20;

void RaiseCanClose(bool isCanClose) {
    EventBus::RaiseEvent<ISceneCloseHandler>([isCanClose](ISceneCloseHandler& h) { h.OnSetIsCanClose(isCanClose); });
}

void RaiseCurrencyUpdate() { EventBus::RaiseEvent<ICurrencyHandler>([](ICurrencyHandler& h) { h.OnUpdate(); }); }

// Accepts null because fade callbacks pass the result of a handle whose object may be gone by
// then.
void SetInteractable(engine::CanvasGroup* group, bool isInteractable) {
    if (group) group->interactable = isInteractable;
}

// A rotation about z to the z of an Euler angle, the only axis a canvas object turns on.
engine::TweenHandle RotateTo(engine::GameObject& object, engine::Vector3 euler, double duration) {
    engine::Transform* transform = &object.transform();
    return engine::Tweens::To(
        &object, [transform] { return transform->localRotation(); }, [transform](float z) { transform->SetLocalRotation(z); },
        euler.z, duration);
}

engine::TweenHandle ScaleTo(engine::GameObject& object, engine::Vector2 scale, double duration) {
    return engine::Tweens::Scale(object.transform(), engine::Vector3{scale.x, scale.y, 0}, duration);
}

PlayerData& Data() { return DataStorage::Instance().PlayerData; }

}  // namespace

void GameWin::Awake() { EventBus::Subscribe(this); }

void GameWin::OnDestroy() { EventBus::Unsubscribe(this); }

std::string GameWin::TitleKey(EndScreenType endScreenType) {
    switch (endScreenType) {
        case EndScreenType::Default: return "Congratulations";
        case EndScreenType::StageClear: return "Stage Clear";
        case EndScreenType::EndlessEnd: return "Game Over";
    }
    return "";
}

void GameWin::OnWin(EndScreenType endScreenType) {
    // A repeated submit must not add stage, score, coins, wins or a daily day twice.
    if (isBooked) {
        engine::Debug::LogWarningFormat("[GameWin] The game is booked already; a second end ({0}) is ignored",
                                        EnumName(endScreenType));
        return;
    }
    // Set before any event is raised, so a handler that raises another win in response already
    // meets the check above.
    isBooked = true;
    currentEndScreenType = endScreenType;
    EventBus::RaiseEvent<IGameControllerHandler>([](IGameControllerHandler& h) { h.OnSetCellsAnswered(); });
    EventBus::RaiseEvent<IPauseHandler>([](IPauseHandler& h) { h.SetPause(true); });
    RaiseCanClose(false);

    // Booking comes before the rows are filled: GetInfo reads stage, score and best score from the
    // records that Book works on, so the rows show what they hold afterwards.
    const bool isCoinsGiven = Book();
    SetupCongratulationsText();
    SetupWinStatistics();
    // An endless end gets its final buttons right here, which is why ShowButtonsAfterCoins has
    // nothing to do for it.
    if (endScreenType == EndScreenType::EndlessEnd) {
        SetActive(buttonNextPage, false);
        SetActive(buttonNewGameQuiz, false);
        SetActive(celebrationAnimation, false);
        SetActive(buttonNewGameEndless, true);
        SetActive(buttonMainMenu, true);
    }
    // Saved before the panel's animations start, so the booked result does not depend on the
    // player waiting for them.
    DataStorage::Instance().SaveData();
    if (isCoinsGiven) RaiseCurrencyUpdate();

    if (GameStateController::Instance().gameType == GameType::Quiz)
        SetActive(mapPreview, false);
    else
        PrepareAndShowMap();
    ShowCongratulationsScreen();
}

bool GameWin::Book() {
    GameStateController& state = GameStateController::Instance();
    const DifficultySettings* settings = state.GetCurrentDifficultySettings();
    WinBookkeeping::Win win;
    win.gameType = state.gameType;
    win.endScreenType = currentEndScreenType;
    // Without settings, the difficulty of the current game is used. GetInfo falls back the same
    // way, so the booked and the displayed difficulty agree.
    win.difficulty = settings ? settings->difficulty : state.currentGameSettings->difficulty;
    if (GameTimerController* timer = gameTimerController.Get()) win.time = timer->time;
    win.dailyDay = state.dailyDateTime.Day();
    WinBookkeeping::Outcome outcome = WinBookkeeping::Book(
        Data(), state.currentGameSettings, win, [](int min, int max) { return engine::Random::Range(min, max); });
    if (outcome.isPostEndlessScore) LeaderboardController::Instance().PostScore(LeaderboardTable::Endless);
    return outcome.isCoinsGiven;
}

void GameWin::SetupCongratulationsText() {
    engine::Text* title = congratulationLabel.Get();
    if (!title) return;
    std::string key = TitleKey(currentEndScreenType);
    title->text = key.empty() ? "" : engine::LocalizationSystem::Main().GetLocalizedString(LanguageController::Table, key);
}

void GameWin::SetupWinStatistics() {
    // All panels are hidden in a pass of their own. In a single pass, a row that is not allowed
    // could hide a panel it shares with an allowed row shown before it.
    for (const WinStatistics& row : allStatistics) SetActive(row.panel, false);
    GameType gameType = GameStateController::Instance().gameType;
    for (const WinStatistics& row : allStatistics) {
        // A row with an empty list of game types is never shown.
        if (std::find(row.allowedGameTypes.begin(), row.allowedGameTypes.end(), gameType) == row.allowedGameTypes.end())
            continue;
        SetActive(row.panel, true);
        if (engine::Text* value = row.value.Get()) value->text = GetInfo(row.type);
    }
}

std::string GameWin::GetInfo(WinStatisticsType type) const {
    GameStateController& state = GameStateController::Instance();
    switch (type) {
        case WinStatisticsType::Difficulty: {
            const DifficultySettings* settings = state.GetCurrentDifficultySettings();
            Difficulty difficulty = settings ? settings->difficulty : state.currentGameSettings->difficulty;
            return engine::LocalizationSystem::Main().GetLocalizedString(LanguageController::Table, DifficultyKey(difficulty));
        }
        case WinStatisticsType::Time: {
            GameTimerController* timer = gameTimerController.Get();
            return timer ? timer->GetCurrentTimeAsText() : GameTimerController::TimeText(0);
        }
        case WinStatisticsType::Stage: return std::to_string(state.currentGameSettings->stage());
        case WinStatisticsType::Score: return std::to_string(state.currentGameSettings->score);
        // Both ranking rows show a score, not a position: this one the player's own endless best,
        // the next one the score of the leaderboard's top player.
        case WinStatisticsType::CurrentRanking: return std::to_string(Data().endlessMaxScore);
        case WinStatisticsType::TopRanking: return std::to_string(LeaderboardController::Instance().GetTopPlayer().score);
        case WinStatisticsType::CorrectAnswers: return std::to_string(state.quizCorrectAnswers);
        case WinStatisticsType::WrongAnswers: return std::to_string(state.quizWrongAnswers);
        case WinStatisticsType::QuizScore: return std::to_string(state.quizScore);
    }
    // Reached only by a value outside the enum.
    return "";
}

void GameWin::PrepareAndShowMap() {
    engine::GameObject* frame = mapPreview.Get();
    engine::RectTransform* content = gridContent.Get();
    engine::GameObject* grid = mainGrid.Get();
    if (!frame || !content || !grid) return;
    engine::RectTransform& frameRect = engine::RectTransform::Of(*frame);
    // Makes the frame as high as it is wide. This comes before the content's size is read below,
    // since content stretched to the frame changes with it.
    frameRect.SetSizeWithCurrentAnchors(engine::Axis::Vertical, frameRect.size().x);

    // The live board itself, with its tiles' numbers in its answered cells.
    grid->SetParent(&content->gameObject(), true);
    if (engine::GridLayoutGroup* layout = gridLayout.Get()) {
        engine::Vector2 area = content->size();
        // A count below 1 is treated as 1, which keeps the division below from dividing by zero.
        float n = static_cast<float>(std::max(currentMatrixCount, 1));
        // Takes the margin and a gap of 1 between neighbouring cells off the shorter side, then
        // shares out the rest. For 9 cells in a 388 by 400 area: (388 - 20 - 8) / 9 = 40.
        float side = (std::min(area.x, area.y) - kPreviewMargin - (n - 1)) / n;
        layout->cellSize = {side, side};
    }
    engine::RectTransform& gridRect = engine::RectTransform::Of(*grid);
    // With the pivot in the middle, local position zero centres the board on the content's origin;
    // with another pivot it would sit off to one side.
    gridRect.SetPivot({0.5f, 0.5f});
    grid->transform().SetLocalPosition({0, 0, 0});
}

void GameWin::ShowCongratulationsScreen() {
    engine::CanvasGroup* group = canvasGroup.Get();
    // Made transparent before the panel is switched on, so it does not appear at full strength
    // before its fade.
    if (group) group->alpha = 0;
    SetActive(winPanel, true);
    SoundManager::Instance().PlaySimpleSound(congratulationSound);
    if (group) engine::UiTweens::Fade(*group, 1, kFadeSeconds);
    StartCoroutine(LayoutRebuild());
}

engine::Task GameWin::LayoutRebuild() {
    engine::RectTransform* row = horizontalLayout.Get();
    if (!row) co_return;
    // The row can be destroyed during the wait, so it is looked up again through the handle
    // afterwards.
    engine::Handle<engine::RectTransform> kept(row);
    // Switched off for the rest of the frame, then on again and laid out at once, so that the row
    // is arranged around the texts and panels just set.
    row->gameObject().SetActive(false);
    co_await engine::WaitForEndOfFrame{};
    if (engine::RectTransform* shown = kept.Get()) {
        shown->gameObject().SetActive(true);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*shown);
    }
}

void GameWin::ShowCoinsPage() {
    // Hides the coin and its glow before the page fades in; otherwise they would show up ahead of
    // their own animation.
    ResetAnimation();
    if (engine::CanvasGroup* page = coinsPanelCanvasGroup.Get()) {
        page->alpha = 0;
        SetActive(coinsPanel, true);
        // The callback holds a handle, not the bare pointer, because the scene may be left before
        // the fade ends.
        engine::Handle<GameWin> self(this);
        engine::UiTweens::Fade(*page, 1, kFadeSeconds).OnComplete([self] {
            if (GameWin* win = self.Get()) win->StartCoinsAnimation();
        });
    }
    if (engine::CanvasGroup* buttons = buttonsPanelWin.Get()) {
        // Stays blocked while the coins page is open; ShowResultButtons releases it after fading
        // the panel back in.
        buttons->interactable = false;
        engine::UiTweens::Fade(*buttons, 0, kFadeSeconds);
    }
}

void GameWin::ResetAnimation() {
    engine::GameObject* glow = background.Get();
    engine::GameObject* coin = coinsImage.Get();
    engine::GameObject* counter = coinsCountPanel.Get();
    // Moves and scalings still running on these transforms are stopped first, or they would
    // overwrite the start values set below.
    for (engine::GameObject* moved : {glow, coin, counter})
        if (moved) engine::Tweens::Kill(moved->transform());
    for (engine::CanvasGroup* group : {backgroundCanvasGroup.Get(), coinsImageCanvasGroup.Get()}) {
        if (!group) continue;
        engine::Tweens::Kill(engine::Handle<engine::Object>(group));
        group->alpha = 0;
    }
    if (glow) {
        glow->transform().SetLocalScale({backgroundStartScale.x, backgroundStartScale.y, 0});
        RotateTo(*glow, backgroundRotationStart, kResetSeconds);
    }
    if (coin) coin->transform().SetLocalPosition(coinsImageStart);
    if (counter) counter->transform().SetLocalPosition(coinsTextStart);
    if (engine::Text* text = coinsCountText.Get()) {
        engine::Tweens::Kill(engine::Handle<engine::Object>(text));
        engine::UiTweens::Fade(*text, 0, kResetSeconds);
    }
}

void GameWin::StartCoinsAnimation() {
    // An earlier run is stopped, so that it cannot reach ActionAfterAnimation as well and finish
    // the page a second time.
    if (coinsAnimation) StopCoroutine(coinsAnimation);
    ResetAnimation();
    coinsAnimation = StartCoroutine(CoinsAnimation());
}

engine::Task GameWin::CoinsAnimation() {
    if (engine::GameObject* glow = background.Get()) {
        ScaleTo(*glow, backgroundEndScale, backgroundScaleInDuration).SetEase(backgroundScaleInEase);
        RotateTo(*glow, backgroundRotationEnd, backgroundRotationDuration)
            .SetEase(backgroundRotationEase)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (engine::CanvasGroup* group = backgroundCanvasGroup.Get())
        engine::UiTweens::Fade(*group, 1, backgroundCanvasGroupDuration).SetEase(backgroundCanvasGroupEase);
    co_await engine::WaitForSeconds{kBeforeCoinSeconds};

    if (engine::CanvasGroup* group = coinsImageCanvasGroup.Get()) engine::UiTweens::Fade(*group, 1, coinsImageCanvasDuration);
    // Two yoyo loops make one hop: with the default values the coin rises from y 60 to 110 and is
    // back at 60 after 0.6 seconds.
    if (engine::GameObject* coin = coinsImage.Get())
        engine::Tweens::MoveLocal(coin->transform(), coinsImageEnd, coinsImageDuration)
            .SetEase(coinsImageEase)
            .SetLoops(2, engine::LoopType::Yoyo);
    if (engine::GameObject* counter = coinsCountPanel.Get())
        engine::Tweens::MoveLocal(counter->transform(), coinsTextEnd, coinsTextDuration).SetEase(coinsTextEase);
    if (engine::Text* text = coinsCountText.Get()) engine::UiTweens::Fade(*text, 1, coinsTextCanvasGroupDuration);
    // Counted from the start, the page's buttons begin to fade in after 0.2 + 1.25 = 1.45 seconds.
    // After a claim the page begins to close after 0.2 + 2.4 = 2.6 seconds instead.
    co_await engine::WaitForSeconds{isExitWhenAnimationDone ? kAfterClaimSeconds : kAfterCoinSeconds};
    ActionAfterAnimation();
}

void GameWin::ActionAfterAnimation() {
    if (isExitWhenAnimationDone) {
        ExitFromCoins();
        return;
    }
    engine::CanvasGroup* buttons = buttonsPanelCanvasGroup.Get();
    if (!buttons) return;
    // Taps count only once the fade has finished, so a button cannot be pressed while it is still
    // half visible.
    buttons->interactable = false;
    engine::Handle<engine::CanvasGroup> kept(buttons);
    engine::UiTweens::Fade(*buttons, 1, kPageButtonsFadeSeconds).OnComplete([kept] { SetInteractable(kept.Get(), true); });
}

void GameWin::GetCoins(bool isWantToWatchAd) {
    // Declining the ad closes the page without a bonus. Otherwise the bonus is given only from the
    // ad service's reward callback.
    if (!isWantToWatchAd) {
        ExitFromCoins();
        return;
    }
    engine::Handle<GameWin> self(this);
    AdsController::Instance().ShowRewarded({}, [self] {
        if (GameWin* win = self.Get()) win->GiveReward();
    });
}

void GameWin::GiveReward() {
    // The coroutine started here first reads isExitWhenAnimationDone after its 0.2 second wait, so
    // setting the flag further down is still in time.
    StartCoinsAnimation();
    if (engine::CanvasGroup* buttons = buttonsPanelCanvasGroup.Get()) {
        // A fade still running would bring the buttons back and, at its end, make them tappable
        // again during the reward animation.
        engine::Tweens::Kill(engine::Handle<engine::Object>(buttons));
        buttons->alpha = 0;
        buttons->interactable = false;
    }
    // This text is a fixed string, separate from the claimedCoins amount added below; whoever
    // changes one has to change the other.
    if (engine::Text* text = coinsCountText.Get()) text->text = claimedCoinsText;
    isExitWhenAnimationDone = true;
    WinBookkeeping::AddCoins(Data(), WinBookkeeping::claimedCoins);
    // The new balance is saved before the currency display is told to refresh and the metric is
    // sent.
    DataStorage::Instance().SaveData();
    RaiseCurrencyUpdate();
    MetricsController::Instance().Send(claimMetric);
}

void GameWin::ExitFromCoins() {
    engine::CanvasGroup* page = coinsPanelCanvasGroup.Get();
    if (!page) return;
    engine::Handle<GameWin> self(this);
    // The result buttons come back only after the page has faded out, because ShowResultButtons
    // switches the page off at once.
    engine::UiTweens::Fade(*page, 0, kFadeSeconds).OnComplete([self] {
        if (GameWin* win = self.Get()) win->ShowResultButtons();
    });
}

void GameWin::ShowResultButtons() {
    SetActive(buttonNextPage, false);
    // The buttons are switched on while their panel is still transparent from ShowCoinsPage, so
    // they appear together with the fade below.
    ShowButtonsAfterCoins();
    SetActive(coinsPanel, false);
    if (engine::CanvasGroup* rows = statisticsPanel.Get()) engine::UiTweens::Fade(*rows, 1, kFadeSeconds);
    if (engine::CanvasGroup* buttons = buttonsPanelWin.Get()) {
        engine::Handle<engine::CanvasGroup> kept(buttons);
        engine::UiTweens::Fade(*buttons, 1, kFadeSeconds).OnComplete([kept] {
            SetInteractable(kept.Get(), true);
            // Closing stays blocked until the scene is left.
            RaiseCanClose(false);
        });
    }
}

void GameWin::ShowButtonsAfterCoins() {
    switch (currentEndScreenType) {
        case EndScreenType::Default:
            SetActive(buttonMainMenu, true);
            SetActive(GameStateController::Instance().gameType == GameType::Quiz ? buttonNewGameQuiz : buttonNewGame, true);
            break;
        case EndScreenType::StageClear: SetActive(buttonNextStage, true); break;
        case EndScreenType::EndlessEnd: break;
    }
}
