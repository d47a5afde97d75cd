/*
 * Checks the events that the board raises when tiles are placed, swapped, replayed or hinted. A
 * journal subscribes to the event bus and writes each placement and removal as a line of text,
 * which the tests compare with the expected lines. Listen has to run after the game scene has its
 * tiles, because it maps their guids to creation orders, and before the moves under test. Earlier
 * moves stay out of the journal.
 */
#include <gtest/gtest.h>

#include <map>

#include "support/GameSceneTest.h"

namespace {

// Every placement and removal the board hears, with tiles named by their creation order.
struct MoveJournal : ICellHandler {
    // Filled by Listen. A guid that is not in the map would be written as 0, since operator[] adds
    // a missing entry with that value.
    std::map<std::string, int> orderOf;
    std::vector<std::string> moves;

    void OnSetActive(engine::Vector2, bool) override {}
    void OnSetNumber(engine::Vector2 pos, const std::string& guid, CellSoundType soundType) override {
        moves.push_back(engine::Format("set {0} {1} {2}", BoardPositionText(pos), orderOf[guid], EnumName(soundType)));
    }
    void OnRemoveNumber(engine::Vector2 pos, const std::string& guid) override {
        moves.push_back(engine::Format("remove {0} {1}", BoardPositionText(pos), orderOf[guid]));
    }
};

class PlacementEventsTest : public GameSceneTest {
protected:
    void TearDown() override {
        // The journal is a member of the fixture, so it has to leave the bus before it is
        // destroyed. This also runs when a test stopped before Listen.
        EventBusSystem::EventBus::Unsubscribe(&journal);
        GameSceneTest::TearDown();
    }
    void Listen() {
        for (auto& tile : Game()->hiddenCells) journal.orderOf[tile->guid] = tile->creationOrder;
        EventBusSystem::EventBus::Subscribe(&journal);
    }
    // A hidden spot that is the only one of some equation, so any tile on it completes that equation.
    engine::Vector2 LoneSpot() {
        for (const auto& equation : Game()->GetEquationsList()) {
            std::vector<engine::Vector2> spots;
            for (engine::Vector2 p : equation)
                if (Game()->FindCell(p)->isMarkedAsHiddenSpot) spots.push_back(p);
            // An equation with two or more hidden spots would stay incomplete after one tile, and
            // the tile would not yet be shown as right or wrong.
            if (spots.size() == 1) return spots.front();
        }
        ADD_FAILURE() << "no equation with a single hidden spot";
        // ADD_FAILURE does not end the test, so a default position is returned and the test goes
        // on, already failed.
        return {};
    }
    // Picks the first tray tile whose number differs from the spot's, or null when every free tile
    // has that number.
    HiddenCell* WrongTileFor(engine::Vector2 pos) {
        for (auto& tile : Game()->hiddenCells)
            if (!tile->isPlaced && std::to_string(tile->number) != Game()->FindCell(pos)->text) return tile.get();
        return nullptr;
    }
    // The face colour for a cell state, to compare with what Face reads from the tile.
    static engine::Color Look(Cell::State state) { return GameStateController::cellPerState.Find(state)->color; }
    static engine::Color Face(const HiddenCell& tile) { return tile.cellController->cellImage->color; }

    MoveJournal journal;
};

struct MoveCase {
    const char* name;
    bool drop;      // dragged onto the spot, else a tap on the spot and one on the tile
    bool occupied;  // a wrong tile lies on the spot
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MoveTest : public PlacementEventsTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, APlacementOnAnOccupiedSpotReportsTheRemovalFirstAndSoundsAsASwap) {
    const MoveCase& c = GetParam();
    Boot();
    StartFromMenu("Easy");
    engine::Vector2 spot = LoneSpot();
    // Looked up before the wrong tile is laid. The two have different numbers, so they are
    // different tiles.
    HiddenCell& tile = *RightTileFor(spot);
    HiddenCell* lying = nullptr;
    if (c.occupied) {
        lying = WrongTileFor(spot);
        ASSERT_NE(lying, nullptr);
        Tap(SpotPath(spot));
        Tap(TilePath(*lying));
        automation.Seconds(0.5);
        // On a lone spot the wrong tile completes an equation at once, so it already has its wrong
        // look; the check at the end then shows that the look was reset.
        ASSERT_EQ(Face(*lying), Look(Cell::State::GuessedWrong));
    }
    // Starts after the wrong tile was laid, so that its own placement is not among the recorded
    // moves.
    Listen();
    if (c.drop) {
        DragTile(tile, spot);
    } else {
        // A tap on the tile lying on a spot selects that spot.
        Tap(c.occupied ? TileObjectPath(*lying) : SpotPath(spot));
        Tap(TilePath(tile));
    }
    automation.Seconds(0.6);
    std::vector<std::string> expected;
    // For an occupied spot the journal has to hold the removal of the lying tile, then the new
    // tile's placement with the Swap sound; for an empty one, a single placement with Default. The
    // exact comparison also rules out further events.
    if (c.occupied) expected.push_back(engine::Format("remove {0} {1}", BoardPositionText(spot), lying->creationOrder));
    expected.push_back(engine::Format("set {0} {1} {2}", BoardPositionText(spot), tile.creationOrder,
                                      c.occupied ? "Swap" : "Default"));
    EXPECT_EQ(journal.moves, expected);
    EXPECT_EQ(tile.placedPosition, spot);
    // The cell refers to its tile by creation order, and has to name the new one after the swap.
    EXPECT_EQ(Game()->FindCell(spot)->hiddenCell, tile.creationOrder);
    if (c.occupied) {
        // Back in the tray in its plain look, though it was shown wrong on the spot.
        EXPECT_FALSE(lying->isPlaced);
        EXPECT_EQ(lying->cellSlot->parent(), lying->cellPlaceholder.Get());
        EXPECT_EQ(Face(*lying), Look(Cell::State::GuessNumber));
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveTest,
                         testing::Values(MoveCase{"TapOnAnEmptySpot", false, false}, MoveCase{"TapOnAnOccupiedSpot", false, true},
                                         MoveCase{"DropOnAnEmptySpot", true, false}, MoveCase{"DropOnAnOccupiedSpot", true, true}),
                         [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(PlacementEventsTest, ReplayedAndHintedPlacementsAreSilent) {
    Boot();
    Data().currency[Currency::Hints] = 1;
    StartFromMenu("Easy");
    // The first game serves to find a hidden spot and its right tile. Its settings, with that
    // placement added, are then loaded as the game to continue.
    engine::Vector2 spot = HiddenSpots().front();
    int order = RightTileFor(spot)->creationOrder;
    State().currentGameSettings->placedCells = {{order, spot.x, spot.y}};
    Data().currentGame = State().currentGameSettings;
    State().gameType = GameType::Continue;
    engine::SceneManager::LoadScene("Game");
    // Two frames load the scene and its tiles, but the saved placement is not replayed yet.
    // Listening any later could miss it.
    automation.Frames(2);
    Listen();
    automation.Seconds(0.3);
    ASSERT_EQ(journal.moves, std::vector<std::string>{engine::Format("set {0} {1} Silent", BoardPositionText(spot), order)});

    Tap("Game/Canvas/SafeArea/TopBar/Hint");
    // The placement is reported at once, with no wait after the tap. The assertion also guards the
    // access to moves[1] below.
    ASSERT_EQ(journal.moves.size(), 2u);
    // The chosen tile and spot are not fixed, so only the end of the line, the sound type, is
    // compared.
    EXPECT_TRUE(journal.moves[1].ends_with(" Silent")) << journal.moves[1];
}

}  // namespace
