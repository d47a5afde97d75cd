#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class GameTimerController;

// Stands in for the end screen: at a win it ends the board, pauses, marks the casual game ended,
// saves and shows a small panel with a way back to the menu.
class SolvedPanel : public engine::Component, public IWinHandler {
public:
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::Text> timeText;
    engine::Handle<GameTimerController> gameTimerController;

    void OnWin(EndScreenType endScreenType) override;
    void BackToMenu();

protected:
    void Awake() override;
    void OnDestroy() override;
};
