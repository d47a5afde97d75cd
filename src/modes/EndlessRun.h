#pragma once

#include "core/CurrentGame.h"

// The rules of the hearts of an endless run, on its record, apart from any scene.
class EndlessRun {
public:
    static constexpr int defaultLifeCost = 200;

    // What a wrong board leads to.
    struct Loss {
        // The heart that plays its loss: the one just lost, or heart 0 when none was left.
        int heartIndex = 0;
        bool isGameOver = false;
    };
    // What a purchase with coins leads to.
    enum class Purchase { Bought, TooFewCoins, NotNeeded };

    // The hearts as the row shows them: a saved record may hold anything.
    static int Hearts(const CurrentGame& run);
    // Whether heart `index` of the row is full.
    static bool IsHeartFull(const CurrentGame& run, int index);
    // One heart less, never below 0.
    static Loss LoseHeart(CurrentGame& run);
    // A heart is bought only while the run has none left.
    static bool CanBuyLife(const CurrentGame& run);
    // The bought heart: the run plays on with one.
    static void GiveLife(CurrentGame& run);
    // Pays `cost` from `coins` and gives the heart; with too few coins nothing changes.
    static Purchase BuyWithCoins(CurrentGame& run, int& coins, int cost);
};
