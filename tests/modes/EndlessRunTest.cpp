/*
 * Checks the heart rules of an endless run on plain values, without a scene: losing a heart,
 * drawing the row and buying one back. Tables of cases run from normal counts to values outside
 * the range 0 to 3.
 */
#include <gtest/gtest.h>

#include "modes/EndlessRun.h"

namespace {

// Only the hearts matter to these rules; everything else in the run keeps its defaults.
CurrentGame RunWith(int hearts) {
    CurrentGame run;
    run.hearts = hearts;
    return run;
}

TEST(EndlessRun, EachLossPlaysTheHeartJustLostAndTheLastOneEndsTheRun) {
    struct Case {
        int before;
        int after, heartIndex;
        bool gameOver;
    };
    // A run continued after a save on the game-over panel has 0 hearts: a wrong board shows it again.
    for (const Case& c : {Case{3, 2, 2, false}, Case{2, 1, 1, false}, Case{1, 0, 0, true}, Case{0, 0, 0, true},
                          Case{7, 2, 2, false}, Case{-4, 0, 0, true}}) {
        CurrentGame run = RunWith(c.before);
        // A count outside the range is brought into it first: 7 counts as 3 and drops to 2, while
        // -4 counts as 0 and stays there. In each case the index of the lost heart equals the
        // number left.
        EndlessRun::Loss loss = EndlessRun::LoseHeart(run);
        EXPECT_EQ(run.hearts, c.after) << c.before;
        EXPECT_EQ(loss.heartIndex, c.heartIndex) << c.before;
        EXPECT_EQ(loss.isGameOver, c.gameOver) << c.before;
    }
}

TEST(EndlessRun, TheRowShowsTheHeartsLeftFullFromTheFirst) {
    struct Case {
        int hearts;
        bool full[3];
    };
    for (const Case& c : {Case{3, {true, true, true}}, Case{2, {true, true, false}}, Case{0, {false, false, false}},
                          Case{9, {true, true, true}}}) {
        CurrentGame run = RunWith(c.hearts);
        // Heart i is full when i is below the count: with 2 hearts, 0 and 1 are full and 2 is
        // empty. A count of 9 simply fills all three.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(EndlessRun::IsHeartFull(run, i), c.full[i]) << c.hearts << " heart " << i;
    }
}

TEST(EndlessRun, AHeartCostsTheLifeCostAndOnlyARunWithNoneLeftBuysOne) {
    struct Case {
        int hearts, coins;
        EndlessRun::Purchase purchase;
        int heartsAfter, coinsAfter;
    };
    for (const Case& c : {Case{0, 200, EndlessRun::Purchase::Bought, 1, 0}, Case{0, 199, EndlessRun::Purchase::TooFewCoins, 0, 199},
                          Case{0, 1000, EndlessRun::Purchase::Bought, 1, 800},
                          Case{1, 1000, EndlessRun::Purchase::NotNeeded, 1, 1000}}) {
        CurrentGame run = RunWith(c.hearts);
        int coins = c.coins;
        // The coins are passed as a variable that the purchase lowers, 1000 to 800 when it
        // succeeds. A run that still has a heart is turned away however many coins there are.
        EXPECT_EQ(EndlessRun::BuyWithCoins(run, coins, EndlessRun::defaultLifeCost), c.purchase) << c.hearts << " " << c.coins;
        EXPECT_EQ(run.hearts, c.heartsAfter);
        EXPECT_EQ(coins, c.coinsAfter);
    }
}

TEST(EndlessRun, ASecondPurchaseGivesAndTakesNothing) {
    CurrentGame run = RunWith(0);
    int coins = 500;
    EndlessRun::BuyWithCoins(run, coins, 200);
    // The remaining 300 coins would pay for another heart, so it is the heart already there that
    // stops the second purchase.
    EXPECT_EQ(EndlessRun::BuyWithCoins(run, coins, 200), EndlessRun::Purchase::NotNeeded);
    EXPECT_FALSE(EndlessRun::CanBuyLife(run));
    EXPECT_EQ(coins, 300);
    EXPECT_EQ(run.hearts, 1);
}

}  // namespace
