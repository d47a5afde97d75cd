#pragma once

#include "engine/Component.h"

// Asks for one interstitial when its scene starts, unless one it asked for opened too recently.
// The last opening is shared by every scene for the whole run.
class TimerAds : public engine::Component {
public:
    // Game time of the last opening; -60 at launch (and at the engine's reset).
    static float lastTimeShownAd;
    // Seconds of game time between two interstitials.
    int cooldown = 60;

    void TryShowAd();

protected:
    void Start() override { TryShowAd(); }
};
