/*
 * Turns the tiles on a board into a save record, and works out which saved placements can be put
 * back on a rebuilt board. Snapshot stores a placed tile as its creation order and spot; Replays
 * looks both up again and returns the moves without making them.
 */
#include "board/SavedGame.h"

#include <set>

#include "core/GameTypeRules.h"
#include "engine/Format.h"
#include "engine/Log.h"

SavedGame::Slot SavedGame::SlotOf(GameType gameType) {
    // Tested before the endless check, so an endless type that is not saved gets no slot.
    if (!GameTypeRules::IsSaved(gameType)) return Slot::None;
    return GameTypeRules::IsEndless(gameType) ? Slot::EndlessRun : Slot::CasualGame;
}

void SavedGame::Snapshot(CurrentGame& live, PlayBoard& board, int time, int mapIndex, Difficulty difficulty,
                         bool replayPending) {
    if (!replayPending) {
        live.placedCells.clear();
        for (int i = 0; i < board.TileCount(); ++i) {
            const BoardTile& tile = board.TileAt(i);
            if (tile.isPlaced) live.placedCells.push_back({tile.creationOrder, tile.placedPosition.x, tile.placedPosition.y});
        }
    }
    // These are written even while a replay is pending; only the placements are held back.
    live.time = time;
    live.mapIndex = mapIndex;
    live.difficulty = difficulty;
}

std::vector<SavedGame::Replay> SavedGame::Replays(const std::vector<PlacedCells>& placedCells, PlayBoard& board,
                                                  const CanMove& canMove) {
    std::vector<Replay> replays;
    // The moves are only collected here, so the board does not yet show the tiles and spots
    // claimed earlier in the list; these sets do.
    std::set<int> takenTiles;
    std::set<std::pair<float, float>> takenSpots;
    for (const PlacedCells& p : placedCells) {
        // Stays -1 when no tile has the saved order, so the check below must test that before
        // using it as an index.
        int tile = -1;
        for (int i = 0; i < board.TileCount() && tile < 0; ++i)
            if (board.TileAt(i).creationOrder == p.orderID) tile = i;
        // A placed tile, or one the player sent flying back, would leave the spot selected.
        if (tile < 0 || board.TileAt(tile).isPlaced || takenTiles.contains(tile) || !canMove(tile)) {
            engine::Debug::LogWarning(engine::Format("[Load] Saved placement skipped: no tile with order {0} to place", p.orderID));
            continue;
        }
        // A spot named twice would send its first tile back to the tray.
        const BoardCell* spot = board.CellAt({p.x, p.y});
        // The null test has to stay first, as the others read the cell.
        if (!spot || !spot->isMarkedAsHiddenSpot || spot->isHiddenFilled || takenSpots.contains({p.x, p.y})) {
            engine::Debug::LogWarning(
                engine::Format("[Load] Saved placement skipped: no free hidden spot at ({0}, {1})", p.x, p.y));
            continue;
        }
        takenTiles.insert(tile);
        takenSpots.insert({p.x, p.y});
        replays.push_back({tile, {p.x, p.y}});
    }
    return replays;
}
