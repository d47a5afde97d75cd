/*
 * Offers a replay when the controller holds a recorded game, and starts it by switching the game
 * type to DEV and loading the game scene alone.
 */
#include "devtools/DEVMainMenu.h"

#include "core/GameStateController.h"
#include "core/SceneLoader.h"
#include "devtools/DEVLogs.h"
#include "devtools/PanelLabel.h"
#include "devtools/WebForms.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Time.h"

void DEVMainMenu::Refreshnfo() {
    // A type of None means nothing has been recorded yet. The developer game is read without a
    // null test, so the controller must already hold one.
    const bool recorded = GameStateController::Instance().currentGameSettingsDEV->gameType != GameType::None;
    if (engine::Button* play = playDEVButton.Get()) play->SetInteractable(recorded);
    if (engine::Text* label = recentGameLabel.Get(); label && recorded) WritePanelLabel(*label, "Recent game found. Ready to replay");
}

void DEVMainMenu::Play() {
    GameStateController::Instance().gameType = GameType::DEV;
    SceneLoader::Instance().OpenScene(ScenesData::Game, engine::LoadSceneMode::Single);
}

void DEVMainMenu::SendLogs() {
    // Posts what the log pages have captured, so lines logged before the first page started are
    // absent.
    StartCoroutine(SendForm(WebForm::DeveloperLogForm, DEVLogs::allLogs.Joined("\n"), engine::LogType::Log, engine::LogType::Warning));
}

void DEVMainMenu::TestError() { engine::Debug::LogError(engine::Format("Test Error {0}", engine::Time::time())); }
