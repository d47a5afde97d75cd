/*
 * Applies the heart rules directly to the run record. Losing and buying both read the count
 * through Hearts, so a stored value above the maximum loses its heart from the maximum.
 */
#include "modes/EndlessRun.h"

#include <algorithm>

int EndlessRun::Hearts(const CurrentGame& run) { return std::clamp(run.hearts, 0, CurrentGame::maxHearts); }

bool EndlessRun::IsHeartFull(const CurrentGame& run, int index) { return index < Hearts(run); }

EndlessRun::Loss EndlessRun::LoseHeart(CurrentGame& run) {
    run.hearts = std::max(Hearts(run) - 1, 0);
    if (run.hearts > 0) return {run.hearts, false};
    return {0, true};
}

bool EndlessRun::CanBuyLife(const CurrentGame& run) { return Hearts(run) == 0; }

void EndlessRun::GiveLife(CurrentGame& run) { run.hearts = 1; }

EndlessRun::Purchase EndlessRun::BuyWithCoins(CurrentGame& run, int& coins, int cost) {
    // Checked before the price, so a run with hearts left reports NotNeeded even without enough
    // coins.
    if (!CanBuyLife(run)) return Purchase::NotNeeded;
    if (coins < cost) return Purchase::TooFewCoins;
    coins -= cost;
    GiveLife(run);
    return Purchase::Bought;
}
