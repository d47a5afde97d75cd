#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// Records every game started while the panel is open as the developer game, a copy of its own,
// and describes it.
class DEVGameInfo : public engine::Component, public IDEVGameInfoHandler {
public:
    engine::Handle<engine::Text> textLabel;

    void OnInit(PlayerData::CurrentGame& currentGameSettings, GameType gameType) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
