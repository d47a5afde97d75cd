#pragma once

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board/PlayBoard.h"
#include "board/PuzzleData.h"

// A board written as text for the rules of play: one string a lattice row, its cells separated by
// spaces, "." for a position that is not on the board and "[n]" for a hidden spot whose solution is n.
// Its equations are its runs of five or more, horizontal ones first; its tiles are the hidden
// numbers in board order, with the ids "t1", "t2", ...
class TextBoard : public PlayBoard {
public:
    explicit TextBoard(const std::vector<std::string>& rows) {
        for (size_t x = 0; x < rows.size(); ++x) {
            std::istringstream row(rows[x]);
            std::string token;
            for (int y = 0; row >> token; ++y) {
                side = std::max(side, y + 1);
                if (token == ".") continue;
                BoardCell cell{.position = {static_cast<float>(x), static_cast<float>(y)}, .isActive = true, .text = token};
                if (token.size() > 2 && token.front() == '[') {
                    cell.text.assign(token, 1, token.size() - 2);
                    cell.isMarkedAsHiddenSpot = true;
                    int order = static_cast<int>(tiles.size()) + 1;
                    std::string guid(1, 't');
                    guid += std::to_string(order);
                    tiles.push_back(BoardTile{.cell = cell.position, .number = std::stoi(cell.text), .creationOrder = order,
                                              .guid = guid});
                }
                cells[Key(cell.position)] = cell;
            }
        }
        side = std::max(side, static_cast<int>(rows.size()));
        ForEachRun(
            side, [this](int x, int y) { return cells.contains({x, y}); },
            [this](const LatticeRun& run, bool) {
                if (!IsEquationLength(run.size())) return;
                Equation& equation = equations.emplace_back();
                for (auto [x, y] : run) equation.emplace_back(static_cast<float>(x), static_cast<float>(y));
            });
    }

    const std::vector<Equation>& Equations() override { return equations; }
    BoardCell* CellAt(engine::Vector2 position) override {
        auto it = cells.find(Key(position));
        return it == cells.end() ? nullptr : &it->second;
    }
    int TileCount() const override { return static_cast<int>(tiles.size()); }
    BoardTile& TileAt(int index) override { return tiles.at(index); }

    // The tile of a creation order.
    BoardTile& Tile(int creationOrder) { return tiles.at(creationOrder - 1); }
    // Lays a tile on a spot, both sides, as a placement leaves them.
    void Lay(int creationOrder, engine::Vector2 spot) {
        BoardTile& tile = Tile(creationOrder);
        tile.Link(spot);
        CellAt(spot)->isHiddenFilled = true;
        CellAt(spot)->hiddenCell = creationOrder;
    }

    int side = 0;
    std::map<std::pair<int, int>, BoardCell> cells;
    std::vector<BoardTile> tiles;
    std::vector<Equation> equations;

private:
    static std::pair<int, int> Key(engine::Vector2 p) { return {static_cast<int>(p.x), static_cast<int>(p.y)}; }
};
