/*
 * Links tiles and board cells as tiles are put down and taken off, then judges the position from
 * those links. Place and Remove write both sides: the tile records its spot, the cell records the
 * tile's creationOrder. The queries keep no results between calls: Looks compares placed tiles
 * with the stored solution, while IsSolved evaluates the equations with the tiles' own numbers.
 */
#include "board/BoardPlay.h"

#include <algorithm>
#include <stdexcept>

#include "board/EquationEvaluator.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace {
bool Contains(const Equation& equation, engine::Vector2 pos) {
    return std::find(equation.begin(), equation.end(), pos) != equation.end();
}
}  // namespace

BoardTile& BoardPlay::TileOf(const std::string& guid) {
    for (int i = 0; i < board_.TileCount(); ++i)
        if (board_.TileAt(i).guid == guid) return board_.TileAt(i);
    throw std::invalid_argument(engine::Format("[Game] No tile has the id {0}", guid));
}

BoardCell& BoardPlay::CellOf(engine::Vector2 spot) {
    if (BoardCell* cell = board_.CellAt(spot)) return *cell;
    throw std::invalid_argument(engine::Format("[Game] No board cell at ({0}, {1})", spot.x, spot.y));
}

// A tile already lying on the spot is not looked for; hiddenCell is simply overwritten. Remove the
// old tile first, because a Remove that came afterwards would clear the new tile's link from the
// cell.
BoardTile& BoardPlay::Place(engine::Vector2 spot, const std::string& guid) {
    BoardTile& tile = TileOf(guid);
    tile.Link(spot);
    BoardCell& cell = CellOf(spot);
    cell.isHiddenFilled = true;
    cell.hiddenCell = tile.creationOrder;
    return tile;
}

BoardTile& BoardPlay::Remove(engine::Vector2 spot, const std::string& guid) {
    BoardTile& tile = TileOf(guid);
    tile.Unlink();
    BoardCell& cell = CellOf(spot);
    cell.isHiddenFilled = false;
    cell.hiddenCell.reset();
    return tile;
}

// The cell holds a creationOrder, not an index, so the tile has to be searched for.
BoardTile* BoardPlay::TileOnSpot(engine::Vector2 spot) {
    const BoardCell* cell = board_.CellAt(spot);
    if (!cell || !cell->hiddenCell) return nullptr;
    for (int i = 0; i < board_.TileCount(); ++i) {
        BoardTile& tile = board_.TileAt(i);
        if (tile.creationOrder == *cell->hiddenCell) return &tile;
    }
    return nullptr;
}

bool BoardPlay::AllPlaced() {
    for (int i = 0; i < board_.TileCount(); ++i)
        if (!board_.TileAt(i).isPlaced) return false;
    return true;
}

// Compares as text: number 7 on a spot whose text is 12 is wrong. A tile in the tray does not
// count as wrong.
bool BoardPlay::IsWrong(const BoardTile& tile) {
    const BoardCell* spot = tile.isPlaced ? board_.CellAt(tile.placedPosition) : nullptr;
    return spot && spot->text != std::to_string(tile.number);
}

std::vector<BoardPlay::Look> BoardPlay::Looks() {
    std::vector<Look> looks;
    const std::vector<Equation>& equations = board_.Equations();
    for (int i = 0; i < board_.TileCount(); ++i) {
        const BoardTile& tile = board_.TileAt(i);
        if (!tile.isPlaced) continue;
        bool anyComplete = false;
        for (const Equation& equation : equations) {
            if (!Contains(equation, tile.placedPosition)) continue;
            std::string solution;
            int spots = 0, filled = 0;
            for (engine::Vector2 position : equation) {
                const BoardCell* cell = board_.CellAt(position);
                if (!cell) continue;
                solution += cell->text;
                if (cell->isMarkedAsHiddenSpot) {
                    ++spots;
                    filled += cell->isHiddenFilled;
                }
            }
            engine::Debug::Log(solution);
            engine::Debug::LogFormat("Spots: {0} | Filled spots: {1}", spots, filled);
            // One complete equation is enough: with 2 of 2 spots filled across and 1 of 2 down, a
            // wrong tile on the crossing already shows wrong.
            anyComplete = anyComplete || spots == filled;
        }
        looks.push_back({i, anyComplete && IsWrong(tile)});
    }
    return looks;
}

// The solution text is read only for cells that are not hidden spots, so 3+5=8 with its 3 and 5
// exchanged still counts. A board without equations is solved.
bool BoardPlay::IsSolved() {
    std::string text;
    for (const Equation& equation : board_.Equations()) {
        text.clear();
        for (engine::Vector2 position : equation) {
            const BoardCell* cell = board_.CellAt(position);
            if (!cell) return false;
            if (!cell->isMarkedAsHiddenSpot) {
                EquationEvaluator::AppendCellText(text, cell->text);
                continue;
            }
            const BoardTile* tile = TileOnSpot(position);
            if (!tile) return false;
            EquationEvaluator::AppendCellText(text, std::to_string(tile->number));
        }
        if (!EquationEvaluator::IsTrue(text)) return false;
    }
    return true;
}
