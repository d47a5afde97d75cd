/*
 * Opens the menu on its page, fills its labels from the saved data and carries out its launches. A
 * launch leaves its choice in GameStateController, and for a new endless run in DataStorage too,
 * and only then asks SceneLoader for the scene, so the state must be complete before Open is
 * called. The labels are refreshed at Start and again on each language change.
 */
#include "menu/MainMenuManager.h"

#include "board/GameController.h"
#include "board/GameTimerController.h"
#include "core/DataStorage.h"
#include "core/DifficultySettings.h"
#include "core/GameStateController.h"
#include "core/LanguageController.h"
#include "core/SceneLoader.h"
#include "engine/Format.h"
#include "engine/Localization.h"

namespace {
// The daily calendar's page, where the menu returns after a daily game.
constexpr int kDailyPage = 1;

void Open(const char* sceneName, engine::LoadSceneMode mode) { SceneLoader::Instance().OpenScene(sceneName, mode); }

bool IsUnfinished(const std::shared_ptr<PlayerData::CurrentGame>& run) { return run && !run->isGameEnded; }
}  // namespace

void MainMenuManager::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void MainMenuManager::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void MainMenuManager::Start() {
    // The game type is left as the last game set it: after a daily the menu opens on its page.
    int page = GameStateController::Instance().gameType == GameType::Daily ? kDailyPage : 0;
    // Pages and tabs subscribe in their own Awake. Raised from this object's Awake instead of
    // Start, the event could come before some of them listen, and they would miss the opening
    // page.
    EventBusSystem::EventBus::RaiseEvent<IMenuChangeHandler>([page](IMenuChangeHandler& h) { h.OnChangePage(page); });
    UpdateContinueButtons();
}

void MainMenuManager::UpdateContinueButtons() {
    PlayerData& data = DataStorage::Instance().PlayerData;
    const engine::LocalizationSystem& strings = engine::LocalizationSystem::Main();
    const std::shared_ptr<PlayerData::CurrentGame>& saved = data.currentGame;
    // The saved game is dereferenced below only when this is true, so CanContinue has to refuse a
    // null record. The button is switched both ways, while the timer label keeps its old text when
    // there is nothing to continue.
    bool canContinue = GameController::CanContinue(saved, layoutCount);
    if (engine::GameObject* button = continueButton.Get()) button->SetActive(canContinue);
    if (canContinue)
        if (engine::Text* label = timerLabel.Get())
            label->text = GameTimerController::TimeText(saved->time) + " " + strings.GetLocalizedString(LanguageController::Table, DifficultyKey(saved->difficulty));

    const std::shared_ptr<PlayerData::CurrentGame>& run = data.currentEndlessGame;
    // A run that is missing, ended or still without a map seed leaves the description label as it
    // was; the stage is written only for a run whose seed is set.
    if (IsUnfinished(run) && run->mapSeed != 0)
        if (engine::Text* label = endlessDescriptionLabel.Get())
            label->text = engine::Format("{0} {1}", strings.GetLocalizedString(LanguageController::Table, "Stage"), run->stage());
}

void MainMenuManager::StartNewGame() {
    GameStateController::Instance().gameType = GameType::NewGame;
    Open(ScenesData::SelectDifficulty, engine::LoadSceneMode::Additive);
}

void MainMenuManager::ContinueGame() {
    GameStateController& state = GameStateController::Instance();
    state.gameType = GameType::Continue;
    // The difficulty comes from the saved game, not from the last choice made in the menu. Without
    // a saved game the current settings stay as they are.
    if (const auto& saved = DataStorage::Instance().PlayerData.currentGame) state.SetDifficultySettings(saved->difficulty);
    Open(ScenesData::Game, engine::LoadSceneMode::Single);
}

void MainMenuManager::TryToStartNewGame() {
    // Unlike the label, this looks at no map seed: a run not yet built is still offered.
    if (IsUnfinished(DataStorage::Instance().PlayerData.currentEndlessGame)) {
        // An unfinished run ends the call here even if the panel handle is empty, so this method
        // alone does not start over a run in progress.
        if (engine::GameObject* panel = endlessGamePanel.Get()) panel->SetActive(true);
        return;
    }
    StartEndlessMode();
}

// Starts a run from its beginning: NewEndless marks it as new, and isNextStage is cleared both in
// the live settings and in the saved run, so neither record still announces a move to a next
// stage.
void MainMenuManager::StartEndlessMode() {
    GameStateController& state = GameStateController::Instance();
    state.SetDifficultySettings(Difficulty::Normal);
    state.gameType = GameType::NewEndless;
    state.currentGameSettings->isNextStage = false;
    std::shared_ptr<PlayerData::CurrentGame>& run = DataStorage::Instance().PlayerData.currentEndlessGame;
    // The run is a reference to the pointer inside PlayerData, so a record created here is stored
    // there at once, and the flag below has something to be written to.
    if (!run) run = std::make_shared<PlayerData::CurrentGame>();
    run->isNextStage = false;
    Open(ScenesData::Game, engine::LoadSceneMode::Single);
}

// Unlike StartEndlessMode, this sets the type to Endless and leaves the saved run and its
// isNextStage flag untouched.
void MainMenuManager::ContinueEndlessMode() {
    GameStateController& state = GameStateController::Instance();
    state.SetDifficultySettings(Difficulty::Normal);
    state.gameType = GameType::Endless;
    Open(ScenesData::Game, engine::LoadSceneMode::Single);
}

void MainMenuManager::StartNewQuiz() {
    GameStateController::Instance().gameType = GameType::Quiz;
    Open(ScenesData::Game, engine::LoadSceneMode::Single);
}
