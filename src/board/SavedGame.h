#pragma once

#include <functional>
#include <vector>

#include "board/PlayBoard.h"
#include "core/CurrentGame.h"

// The game in progress and its record in the save file, apart from any scene: what a save writes,
// where it goes, and which saved placements a continue replays.
class SavedGame {
public:
    // Where a save puts the record of the game in progress.
    enum class Slot { None, CasualGame, EndlessRun };
    // One placement a continue replays.
    struct Replay {
        int tile = 0;  // index in creation order
        engine::Vector2 spot;
    };
    // Whether the tile at an index can take a move now (one flying back to the tray cannot).
    using CanMove = std::function<bool(int tile)>;

    // Nothing for a game that is never continued; the endless run for an endless game; otherwise the
    // casual game.
    static Slot SlotOf(GameType gameType);
    // Writes the game in progress into its record: the tiles lying on spots in creation order, the
    // clock, the layout and the difficulty. Until the replay of a continue is done the board holds
    // only part of the saved game, so the record keeps its placements.
    static void Snapshot(CurrentGame& live, PlayBoard& board, int time, int mapIndex, Difficulty difficulty,
                         bool replayPending);
    // The saved placements to replay, in their saved order. One is skipped, with a warning, when it
    // names no tile in the tray that can move, or no free hidden spot; a tile or a spot named a second
    // time counts as taken by the first.
    static std::vector<Replay> Replays(const std::vector<PlacedCells>& placedCells, PlayBoard& board, const CanMove& canMove);
};
