#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "modes/EndlessRun.h"

class GameController;

// The game-over panel's purchase of one more heart, for coins or for a rewarded ad.
class BuyLife : public engine::Component {
public:
    static constexpr const char* shopScene = "Shop";

    int lifeCost = EndlessRun::defaultLifeCost;
    engine::Handle<engine::GameObject> gameOverPanel;
    // Saves the run with its bought heart, as an application pause does.
    engine::Handle<GameController> gameController;

    // Both give a heart only while the run has none and the panel is up: a second click, or an ad
    // reward after a purchase, gives and takes nothing. With too few coins the shop opens on top,
    // and the panel stays.
    void TryToBuy();
    void GiveLifeForAd();
    // The heart the run was given, with the run and the coins, reaches the file in one write, and
    // the row shows it.
    void GiveLife();

private:
    bool IsPanelUp() const;
    void HidePanel();
};
