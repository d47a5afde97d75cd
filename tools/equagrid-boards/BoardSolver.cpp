/*
 * Searches depth-first for ways to put the hidden tiles back and stops at the second one. Solve
 * tallies the tiles, orders the spots and files each equation under the depth at which its last
 * spot is filled, so Run tests an equation as soon as it is complete. Trial numbers are written
 * into the board's own cells, and Solve restores the texts before it gives its verdict.
 */
#include "BoardSolver.h"

#include <algorithm>
#include <map>

#include "board/EquationEvaluator.h"

namespace {

struct Search {
    BoardGenerator& board;
    std::vector<BoardGenerator::Cell*> spots;                     // in the order they are filled
    std::vector<std::vector<const BoardGenerator::Equation*>> completes;  // equations completed at each depth
    // Equal tiles share one entry, so swapping them is not a second solution: 3, 3, 5 has three
    // arrangements, not six.
    std::vector<std::pair<int, int>> tiles;                       // distinct number, count left
    long nodes = 0;
    long nodeLimit = 0;
    int found = 0;

    bool Holds(const BoardGenerator::Equation& equation) {
        return EquationEvaluator::Evaluate(board.EquationText(equation)).outcome == EvaluationOutcome::Holds;
    }

    // False when the node limit was reached.
    bool Run(size_t depth) {
        if (++nodes > nodeLimit) return false;
        if (depth == spots.size()) {
            ++found;
            return true;
        }
        for (auto& [number, left] : tiles) {
            if (left == 0) continue;
            --left;
            spots[depth]->text = std::to_string(number);
            bool holds = std::all_of(completes[depth].begin(), completes[depth].end(),
                                     [this](const BoardGenerator::Equation* e) { return Holds(*e); });
            // A broken equation prunes this branch but still counts as finished; only the node
            // limit makes Run return false.
            bool finished = !holds || Run(depth + 1);
            ++left;
            if (!finished) return false;
            // Two solutions already prove ambiguity.
            if (found > 1) return true;
        }
        return true;
    }
};

}  // namespace

BoardSolver::Verdict BoardSolver::Solve(BoardGenerator& board, long nodeLimit) {
    const std::vector<BoardGenerator::Equation>& equations = board.GetEquationsList();
    // Nothing to arrange; the search setup below relies on at least one spot.
    if (board.HiddenCells().empty()) return Verdict::Unique;
    std::map<int, int> counts;
    for (const BoardGenerator::HiddenCell& h : board.HiddenCells()) ++counts[h.number];

    // Fill the spots equation by equation, fewest open spots first, so equations close early.
    std::vector<BoardGenerator::Cell*> order;
    auto open = [&](const BoardGenerator::Equation& e) {
        return std::count_if(e.begin(), e.end(), [&](engine::Vector2 p) {
            BoardGenerator::Cell* c = board.FindCell(p);
            return c->isMarkedAsHiddenSpot && std::find(order.begin(), order.end(), c) == order.end();
        });
    };
    // Spots already in order count as filled, so an equation crossing a chosen one may become the
    // shortest next. The loop relies on every hidden spot lying in some equation; otherwise next
    // would stay null.
    while (order.size() < board.HiddenCells().size()) {
        const BoardGenerator::Equation* next = nullptr;
        long fewest = 0;
        for (const auto& e : equations) {
            long n = open(e);
            if (n > 0 && (!next || n < fewest)) {
                next = &e;
                fewest = n;
            }
        }
        for (engine::Vector2 p : *next) {
            BoardGenerator::Cell* c = board.FindCell(p);
            if (c->isMarkedAsHiddenSpot && std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
        }
    }

    Search search{board, order, std::vector<std::vector<const BoardGenerator::Equation*>>(order.size()), {}, 0, nodeLimit, 0};
    for (auto [number, count] : counts) search.tiles.emplace_back(number, count);
    for (const auto& e : equations) {
        // An equation without hidden spots keeps depth 0 and is tested with the first tile.
        size_t last = 0;
        for (engine::Vector2 p : e) {
            auto it = std::find(order.begin(), order.end(), board.FindCell(p));
            if (it != order.end()) last = std::max(last, static_cast<size_t>(it - order.begin()));
        }
        search.completes[last].push_back(&e);
    }

    // Saved before Run, which overwrites the texts and does not put them back.
    std::vector<std::string> solution;
    for (BoardGenerator::Cell* c : order) solution.push_back(c->text);
    bool finished = search.Run(0);
    for (size_t i = 0; i < order.size(); ++i) order[i]->text = solution[i];
    // Reaching the limit gives Unknown even when one solution was found.
    if (!finished) return Verdict::Unknown;
    return search.found > 1 ? Verdict::Ambiguous : Verdict::Unique;
}
