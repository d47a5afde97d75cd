#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

// One active board cell, or a bare equation slot of the quiz. Positions are (x row, y column).
struct BoardCell {
    engine::Vector2 position{};
    bool isActive = false;
    std::string text{};  // the solution; empty until the fill writes it
    bool isMarkedAsHiddenSpot = false;
    // A tile lies on this hidden spot: the one of creation order hiddenCell.
    bool isHiddenFilled = false;
    std::optional<int> hiddenCell{};
};

// One hidden number: the tile the player places.
struct BoardTile {
    engine::Vector2 cell{};  // position of the board cell whose number was hidden
    int number = 0;
    int creationOrder = 0;  // 1-based order of hiding
    std::string guid{};     // a fresh GUID's text
    engine::Vector2 placedPosition{};  // (0, 0) while the tile lies in the tray
    bool isPlaced = false;

    void Link(engine::Vector2 pos);
    void Unlink();
};

// The positions of one equation in reading order.
using Equation = std::vector<engine::Vector2>;

// A generated board as the rules of play see it: its equations, its cells by position and its
// tiles in creation order. The game scene's board is one, whose cells and tiles also carry their
// views; the rules' tests write boards of their own.
class PlayBoard {
public:
    virtual ~PlayBoard() = default;

    // In the order drawn for the fill.
    virtual const std::vector<Equation>& Equations() = 0;
    // Null for a position that holds no cell.
    virtual BoardCell* CellAt(engine::Vector2 position) = 0;
    virtual int TileCount() const = 0;
    virtual BoardTile& TileAt(int index) = 0;

protected:
    PlayBoard() = default;
    PlayBoard(const PlayBoard&) = default;
    PlayBoard& operator=(const PlayBoard&) = default;
};
