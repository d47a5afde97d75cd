/*
 * Plays hints in the booted game and checks what they cost, which tile they move and what they
 * report. The fixture sets the balance, starts a game from the menu and taps spots, tiles and the
 * hint button by their scene paths; the checks then read the player data, the hidden tiles and the
 * captured log. Simulated time has to be run on between a tap and its check, because tiles fly and
 * the shop fades in. Where the button is not wanted, the tests raise the hint event on the bus
 * themselves.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/EventBus.h"
#include "core/EventInterfaces.h"
#include "support/GameSceneTest.h"

namespace {

// Counts the announced balance changes.
struct BalanceListener : ICurrencyHandler {
    int updates = 0;
    BalanceListener() { EventBusSystem::EventBus::Subscribe(this); }
    ~BalanceListener() override { EventBusSystem::EventBus::Unsubscribe(this); }
    void OnUpdate() override { ++updates; }
};

class HintTest : public GameSceneTest {
protected:
    // The balance is written after Boot and before the game starts, so the board opens with it.
    void StartWithBalance(int hints, int coins) {
        Boot();
        Data().currency[Currency::Hints] = hints;
        Data().currency[Currency::Coins] = coins;
        StartFromMenu("Easy");
    }
    int Placed() {
        int count = 0;
        for (auto& tile : Game()->hiddenCells) count += tile->isPlaced;
        return count;
    }
    // Compares the number with the text of the cell, so a tile of the same number counts as right
    // on either spot. The placed position is read only for a placed tile.
    bool PlacedRight(const HiddenCell& tile) {
        return tile.isPlaced && Game()->FindCell(tile.placedPosition)->text == std::to_string(tile.number);
    }
    void PressHint() {
        Tap("Game/Canvas/SafeArea/TopBar/Hint");
        // Lets the hint's move play out, so the checks after it see the settled board.
        automation.Seconds(0.6);
    }
    // Every spot but those listed gets its right tile.
    void FillAllBut(size_t keep) {
        // The first keep spots stay empty: 0 fills the whole board, 1 leaves the first hidden spot
        // open.
        std::vector<engine::Vector2> spots = HiddenSpots();
        for (size_t i = keep; i < spots.size(); ++i) {
            // The spot has to be tapped first, as this selects it for the tile; a tile tapped with
            // no spot selected flies back to the tray.
            Tap(SpotPath(spots[i]));
            Tap(TilePath(*RightTileFor(spots[i])));
        }
        automation.Seconds(0.6);
    }
};

struct BalanceCase {
    int hints, coins;
    int hintsAfter, coinsAfter;
    bool shop;
};

class HintBalanceTest : public HintTest, public testing::WithParamInterface<BalanceCase> {};

TEST_P(HintBalanceTest, AHintCostsAHintThenCoinsElseOpensTheShop) {
    BalanceCase c = GetParam();
    StartWithBalance(c.hints, c.coins);
    // Subscribed after the game has started, so it counts just the updates that the hint causes.
    BalanceListener listener;
    PressHint();
    EXPECT_EQ(listener.updates, c.shop ? 0 : 1) << "a paid hint is announced to the balance labels";
    EXPECT_EQ(Data().currency[Currency::Hints], c.hintsAfter);
    EXPECT_EQ(Data().currency[Currency::Coins], c.coinsAfter);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Shop") != nullptr, c.shop);
    EXPECT_EQ(Placed(), c.shop ? 0 : 1);
    if (c.shop) {
        // The game stays loaded beneath the shop, with its clock stopped.
        EXPECT_TRUE(Game()->gameTimerController->isPaused);
        CloseOnTop("Shop/Canvas/SafeArea/TitleBar/Close");
        EXPECT_EQ(engine::SceneManager::GetSceneByName("Shop"), nullptr);
    } else {
        // Tiles still in the tray pass; the one the hint placed has to be right.
        for (auto& tile : Game()->hiddenCells) EXPECT_TRUE(!tile->isPlaced || PlacedRight(*tile));
    }
}

// With 2 hints one is spent and the 500 coins stay. With no hints the price is 120 coins: exactly
// 120 leaves 0, while 119 is one short, so nothing is spent and the shop opens.
INSTANTIATE_TEST_SUITE_P(Balances, HintBalanceTest,
                         testing::Values(BalanceCase{2, 500, 1, 500, false}, BalanceCase{0, 120, 0, 0, false},
                                         BalanceCase{0, 119, 0, 119, true}));

// The shop over a game, as the scene shells handle it: a fade-in with its controls not yet
// pressable, then the back key closes the shop alone; the game is neither saved nor left.
TEST_F(HintTest, TheShopOpenedOverAGameFadesInAndTheBackKeyClosesOnlyIt) {
    StartWithBalance(0, 0);
    // PressHint will not do here: its 0.6 s wait would let the fade-in end before the close button
    // is tried.
    Tap("Game/Canvas/SafeArea/TopBar/Hint");
    ASSERT_NE(engine::SceneManager::GetSceneByName("Shop"), nullptr);
    std::string error;
    // This form of Tap returns whether the press went through, so a refused press can be the
    // expected result.
    EXPECT_FALSE(automation.Tap("Shop/Canvas/SafeArea/TitleBar/Close", error)) << "not before its fade-in ends";
    automation.Seconds(0.25);
    EXPECT_TRUE(engine::CanvasGroup::IsInteractable(*automation.Find("Shop/Canvas/SafeArea/TitleBar/Close")));
    // Drops what was logged so far, so that a save found below can only come from the back key.
    logs.clear();
    automation.KeyBack();
    automation.Seconds(0.3);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Shop"), nullptr);
    ASSERT_NE(Game(), nullptr) << "the game's own shell ignores the key";
    EXPECT_EQ(engine::SceneManager::GetSceneByName("MainMenu"), nullptr);
    EXPECT_FALSE(Logged("[Data Storage] Saved")) << "the game is not saved as on leaving it";
}

TEST_F(HintTest, AWronglyPlacedTileGoesBackAndThenToARightSpot) {
    StartWithBalance(5, 0);
    // The swap needs spots of two different numbers. With equal numbers the exchanged tiles would
    // both be right and the board would be solved.
    RedrawUntilTwoNumbers([this] { StartGame(GameType::NewGame); });
    std::vector<engine::Vector2> spots = HiddenSpots();
    // Two spots of different solutions get each other's tiles; the rest are right.
    size_t second = FirstOfAnotherSolution(spots);
    ASSERT_LT(second, spots.size());
    // Brings a spot of another number to index 1. The first two spots then form the wrong pair,
    // and the loop from index 2 fills the others rightly.
    std::swap(spots[1], spots[second]);
    HiddenCell* a = RightTileFor(spots[0]);
    HiddenCell* b = RightTileFor(spots[1]);
    Tap(SpotPath(spots[0]));
    Tap(TilePath(*b));
    Tap(SpotPath(spots[1]));
    Tap(TilePath(*a));
    for (size_t i = 2; i < spots.size(); ++i) {
        Tap(SpotPath(spots[i]));
        Tap(TilePath(*RightTileFor(spots[i])));
    }
    automation.Seconds(0.6);
    // Full but not solved: with the tray empty, the hint has to choose among the wrongly placed
    // tiles.
    ASSERT_TRUE(Game()->CheckAllGuessNumbersPlacedOnly());
    ASSERT_FALSE(Solved());
    PressHint();
    EXPECT_EQ(Data().currency[Currency::Hints], 4);
    automation.Seconds(1);
    // The hint picks one of the two at random; it goes to the other's spot, its right one, and the
    // tile it displaces goes back to the tray in its plain look.
    bool aChosen = Logged(engine::Format("Hint is used for: {0}", a->number));
    // Two bools that differ mean that exactly one of the tiles was named in the log.
    ASSERT_NE(aChosen, Logged(engine::Format("Hint is used for: {0}", b->number)));
    HiddenCell& moved = aChosen ? *a : *b;
    HiddenCell& displaced = aChosen ? *b : *a;
    EXPECT_TRUE(PlacedRight(moved));
    // a was chosen for spots[0] and b for spots[1], so the moved tile has to end on the spot it
    // was looked up for.
    EXPECT_EQ(moved.placedPosition, aChosen ? spots[0] : spots[1]);
    EXPECT_FALSE(displaced.isPlaced);
    EXPECT_EQ(displaced.cellController->cellImage->color,
              GameStateController::cellPerState.Find(Cell::State::GuessNumber)->color);
    // The moved tile leaves one spot and takes the other's, and the displaced tile goes to the
    // tray, so one spot is empty: of 6 placed tiles, 5 would remain.
    EXPECT_EQ(Placed(), static_cast<int>(spots.size()) - 1);
}

TEST_F(HintTest, AFullyAndRightlyFilledBoardSpendsNothing) {
    StartWithBalance(3, 0);
    FillAllBut(0);
    ASSERT_TRUE(Solved());
    // Raised on the bus rather than by the button, so the test does not depend on the button being
    // pressable after the win.
    EventBusSystem::EventBus::RaiseEvent<IHintUseHandler>([](IHintUseHandler& h) { h.OnUseHint(); });
    EXPECT_TRUE(Logged("No cells to place"));
    EXPECT_EQ(Data().currency[Currency::Hints], 3);
}

TEST_F(HintTest, ATileFlyingBackToTheTrayIsNoCandidateAndNothingIsSpent) {
    StartWithBalance(3, 0);
    FillAllBut(1);
    // Looked up after the rest was filled: this is the one tile left for the open spot.
    HiddenCell* last = RightTileFor(HiddenSpots()[0]);
    // Pressed and released with no spot selected, it flies back for 0.25 s.
    std::string error;
    ASSERT_TRUE(automation.Tap(TilePath(*last), error)) << error;
    // One frame is enough for the flight to start and set the lock, and far less than the 0.25 s
    // after which it ends.
    automation.Frames(1);
    ASSERT_TRUE(last->cellSlot->GetComponent<CellInteraction>()->isAnimationLock);
    // Tapped without a wait, so the hint comes while the only free tile is still locked.
    Tap("Game/Canvas/SafeArea/TopBar/Hint");
    EXPECT_TRUE(Logged("No cells to place"));
    EXPECT_EQ(Data().currency[Currency::Hints], 3);
    // Outlasts the flight, so the same tile can be a candidate for the second press.
    automation.Seconds(0.6);
    PressHint();
    EXPECT_EQ(Data().currency[Currency::Hints], 2);
    EXPECT_TRUE(Solved()) << "the hint placed the last tile and won";
}

// A stored game for the types that resume one or take prepared settings. Each call makes a new
// record, so the cases share none.
std::shared_ptr<PlayerData::CurrentGame> KeptRecord() {
    auto record = std::make_shared<PlayerData::CurrentGame>();
    record->mapIndex = 2;
    record->mapSeed = 11;
    return record;
}

struct MetricCase {
    GameType gameType;
    const char* metric;  // null: the board sends none
    // Empty for the types that need no stored record or date; the test checks this before calling
    // it.
    std::function<void(PlayerData&, GameStateController&)> prepare;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the game type instead of
// the raw bytes of the struct.
void PrintTo(const MetricCase& c, std::ostream* os) { *os << EnumName(c.gameType); }

class HintMetricTest : public HintTest, public testing::WithParamInterface<MetricCase> {};

TEST_P(HintMetricTest, AHintSendsTheEventOfItsGameType) {
    const MetricCase& c = GetParam();
    Boot();
    // Runs after Boot and before the scene is loaded, so the record or date is in place when the
    // game starts.
    if (c.prepare) c.prepare(Data(), State());
    State().gameType = c.gameType;
    engine::SceneManager::LoadScene("Game");
    automation.Frames(2);
    automation.Seconds(0.6);
    // What the hint button raises; the quiz has no board to press it over.
    EventBusSystem::EventBus::RaiseEvent<IHintUseHandler>([](IHintUseHandler& h) { h.OnUseHint(); });
    // All three events are checked in every case, so a wrong event sent beside the right one fails
    // too. For a null metric the && stops before a string is built from it, and none of the three
    // may be logged.
    for (const char* metric : {"hint_casual_game", "hint_endless_game", "hint_daily_game"})
        EXPECT_EQ(Logged(std::string("[Metrics] Sending ") + metric), c.metric && std::string(c.metric) == metric) << metric;
}

INSTANTIATE_TEST_SUITE_P(
    GameTypes, HintMetricTest,
    testing::Values(MetricCase{GameType::NewGame, "hint_casual_game", {}},
                    MetricCase{GameType::Continue, "hint_casual_game",
                               [](PlayerData& d, GameStateController&) { d.currentGame = KeptRecord(); }},
                    MetricCase{GameType::DEV, "hint_casual_game",
                               [](PlayerData&, GameStateController& s) { s.currentGameSettingsDEV = KeptRecord(); }},
                    MetricCase{GameType::Daily, "hint_daily_game",
                               [](PlayerData&, GameStateController& s) { s.dailyDateTime = engine::DateTime(2024, 3, 15); }},
                    MetricCase{GameType::NewEndless, "hint_endless_game", {}},
                    MetricCase{GameType::Endless, "hint_endless_game",
                               [](PlayerData& d, GameStateController&) { d.currentEndlessGame = KeptRecord(); }},
                    MetricCase{GameType::Quiz, nullptr, {}}),
    [](const testing::TestParamInfo<MetricCase>& info) { return std::string(EnumName(info.param.gameType)); });

}  // namespace
