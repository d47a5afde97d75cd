/*
 * Stores the game type and this button's difficulty in GameStateController before asking for the
 * Game scene, which replaces the current one.
 */
#include "menu/StartGame.h"

#include "core/GameStateController.h"
#include "core/SceneLoader.h"

void StartGame::Play() {
    GameStateController& state = GameStateController::Instance();
    state.gameType = GameType::NewGame;
    state.SetDifficultySettings(difficultyToSet);
    SceneLoader::Instance().OpenScene(ScenesData::Game, engine::LoadSceneMode::Single);
}
