/*
 * Picks the tiles a hint may move, then finds the spot for one of them. Both steps read the board
 * afresh and change no tile, so the caller makes the move itself.
 */
#include "board/HintChoice.h"

#include <algorithm>
#include <string>

#include "board/BoardPlay.h"

HintChoice::Candidates HintChoice::Choose(PlayBoard& board, const CanMove& canMove) {
    Candidates candidates;
    bool anyUnplaced = false;
    for (int i = 0; i < board.TileCount(); ++i) {
        if (board.TileAt(i).isPlaced) continue;
        anyUnplaced = true;
        if (canMove(i)) candidates.tiles.push_back(i);
    }
    // One unplaced tile is enough to keep placed ones out of the choice, even if it cannot move
    // yet.
    if (anyUnplaced) return candidates;
    candidates.movesWrongTile = true;
    BoardPlay play(board);
    for (int i = 0; i < board.TileCount(); ++i)
        if (play.IsWrong(board.TileAt(i))) candidates.tiles.push_back(i);
    return candidates;
}

std::optional<engine::Vector2> HintChoice::Target(PlayBoard& board, const BoardTile& tile) {
    // The hidden spots are the cells the tiles were hidden from; board order is row by row.
    std::vector<engine::Vector2> spots;
    for (int i = 0; i < board.TileCount(); ++i) spots.push_back(board.TileAt(i).cell);
    // x is compared first, so (0, 5) comes before (1, 2).
    std::sort(spots.begin(), spots.end(), [](engine::Vector2 a, engine::Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    const std::string number = std::to_string(tile.number);
    BoardPlay play(board);
    for (engine::Vector2 spot : spots) {
        const BoardCell* cell = board.CellAt(spot);
        if (!cell || !cell->isMarkedAsHiddenSpot || cell->text != number) continue;
        if (tile.isPlaced && spot == tile.placedPosition) continue;
        const BoardTile* lying = play.TileOnSpot(spot);
        // Only a tile of the same number closes a spot: for a 7, a spot holding another 7 is
        // passed over, while one covered by a wrong 4 is still returned.
        if (lying && lying->number == tile.number) continue;
        return spot;
    }
    return std::nullopt;
}
