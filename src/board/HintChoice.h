#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "board/PlayBoard.h"

// What a hint may move, apart from any scene: the tiles it chooses among and the spot the chosen
// one goes to.
class HintChoice {
public:
    struct Candidates {
        std::vector<int> tiles;  // indices in creation order
        // Every tile lies on a spot: the candidates are the wrongly placed ones, which go via the tray.
        bool movesWrongTile = false;
    };
    // Whether the tile at an index can take a move now (one flying back to the tray cannot).
    using CanMove = std::function<bool(int tile)>;

    // The tiles in the tray that can move; when every tile lies on a spot, the ones lying wrong,
    // judged against the solution. None when the tray holds only tiles that cannot move yet, or when
    // every tile lies right.
    static Candidates Choose(PlayBoard& board, const CanMove& canMove);
    // The first hidden spot in board order whose solution is the tile's number and that holds no
    // tile of that number, other than the spot the tile lies on.
    static std::optional<engine::Vector2> Target(PlayBoard& board, const BoardTile& tile);
};
