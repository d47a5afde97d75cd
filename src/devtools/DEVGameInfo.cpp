/*
 * Listens on the event bus from Awake to OnDestroy and stores a copy of each announced game's
 * settings in the game state controller.
 */
#include "devtools/DEVGameInfo.h"

#include <memory>

#include "core/EventBus.h"
#include "core/GameInfoText.h"
#include "core/GameStateController.h"
#include "devtools/PanelLabel.h"

void DEVGameInfo::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void DEVGameInfo::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void DEVGameInfo::OnInit(PlayerData::CurrentGame& currentGameSettings, GameType gameType) {
    auto copy = std::make_shared<PlayerData::CurrentGame>(currentGameSettings);
    // Written to the copy only; the developer menu reads it to tell whether a game has been
    // recorded.
    copy->gameType = gameType;
    GameStateController::Instance().currentGameSettingsDEV = copy;
    if (engine::Text* label = textLabel.Get()) WritePanelLabel(*label, GameInfoText(*copy, gameType));
}
