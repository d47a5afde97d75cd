/*
 * Reacts to a win event by settling the board, pausing, marking games as ended, saving, and then
 * showing a panel whose BackToMenu loads the menu scene.
 */
#include "modes/SolvedPanel.h"

#include "board/GameTimerController.h"
#include "core/DataStorage.h"
#include "core/GameStateController.h"
#include "core/GameTypeRules.h"
#include "core/SceneLoader.h"
#include "engine/GameObject.h"

void SolvedPanel::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void SolvedPanel::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void SolvedPanel::OnWin(EndScreenType) {
    using EventBusSystem::EventBus;
    EventBus::RaiseEvent<IGameControllerHandler>([](IGameControllerHandler& h) { h.OnSetCellsAnswered(); });
    EventBus::RaiseEvent<IPauseHandler>([](IPauseHandler& h) { h.SetPause(true); });
    PlayerData& data = DataStorage::Instance().PlayerData;
    GameStateController& state = GameStateController::Instance();
    // A daily, endless or quiz win leaves the saved casual game to continue.
    if (GameTypeRules::WinEndsSavedCasualGame(state.gameType) && data.currentGame) data.currentGame->isGameEnded = true;
    state.currentGameSettings->isGameEnded = true;
    // Saving comes after currentGame is marked, so the flag is in the player data by then, as is a
    // quiz best that QuizController stored before raising the event.
    DataStorage::Instance().SaveData();
    if (engine::Text* text = timeText.Get())
        if (GameTimerController* timer = gameTimerController.Get()) text->text = timer->GetCurrentTimeAsText();
    // The time text needs both its handles, but the panel opens even without them.
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(true);
}

void SolvedPanel::BackToMenu() { SceneLoader::Instance().OpenScene(ScenesData::MainMenu, engine::LoadSceneMode::Single); }
