#pragma once

#include <string>
#include <vector>

#include "board/PlayBoard.h"

// The rules of play on a board, apart from any scene: which tile lies on which spot, which placed
// tiles show wrong, and whether the board is solved.
class BoardPlay {
public:
    // How a placed tile shows.
    struct Look {
        int tile = 0;  // index in creation order
        bool wrong = false;
    };

    explicit BoardPlay(PlayBoard& board) : board_(board) {}

    // Links the tile of that id and the spot, on both sides. An id no tile has, or a position that is
    // no board cell, throws std::invalid_argument; the board keeps what was done up to that step.
    BoardTile& Place(engine::Vector2 spot, const std::string& guid);
    // Unlinks them; the same faults throw.
    BoardTile& Remove(engine::Vector2 spot, const std::string& guid);
    // The tile lying on the spot, or null.
    BoardTile* TileOnSpot(engine::Vector2 spot);
    // True for a board without tiles.
    bool AllPlaced();
    // The tile lies on a spot whose solution is not its number.
    bool IsWrong(const BoardTile& tile);
    // Every placed tile in creation order: wrong when an equation through its spot has every hidden
    // spot filled and its number is not the spot's solution. Tiles in the tray are left out.
    std::vector<Look> Looks();
    // Every equation holds with the numbers of the tiles lying on its hidden spots; any arrangement
    // that holds wins, and an empty hidden spot never does.
    bool IsSolved();

private:
    BoardTile& TileOf(const std::string& guid);
    BoardCell& CellOf(engine::Vector2 spot);

    PlayBoard& board_;
};
