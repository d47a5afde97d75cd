/*
 * Fills a lattice of crossing equations with numbers and operators, then chooses which numbers to
 * hide. GenerateMap lays out the cells, GenerateAllCells fills one equation after another, and
 * cells shared with an earlier equation keep their text and constrain the later one. The finished
 * board is evaluated afresh by CheckEquations, and a false equation clears all texts and starts
 * another fill. Hiding comes last because it reads the numbers. The steps share the cell list, its
 * position index and the cached equation order, while answer_ carries an already written result
 * down to TryValues.
 */
#include "board/BoardGenerator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "board/EquationEvaluator.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// The generator's reduction order, which is not the usual precedence: the validation catches
// fills whose value differs under it.
constexpr std::array<std::string_view, 5> kPriorities{":", "*", "+", "-", "X"};

// A lower number is reduced sooner. An unknown operator gets 5 and so comes after "X", which is 4.
int PriorityOf(std::string_view op) {
    for (size_t i = 0; i < kPriorities.size(); ++i)
        if (kPriorities[i] == op) return static_cast<int>(i);
    return static_cast<int>(kPriorities.size());
}

// Text without leading digits, or a number too large for int, leaves the value at 0. Callers that
// must tell an empty cell from a real 0 test the text first.
int ValueOf(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Integer division by zero gives 0, so a divisor 0 divides only 0.
bool Divides(int d, int n) { return d == 0 ? n == 0 : n % d == 0; }
int Quotient(int n, int d) { return d == 0 ? 0 : n / d; }

// Easy and Normal cap the hidden numbers of an equation by its length; -1 is no cap.
int HiddenCap(size_t length) {
    // Each cap is one less than the count of numbers in the equation: length 7 has numbers at 0,
    // 2, 4 and 6, so 3 hidden ones leave one to see.
    switch (length) {
        case 5: return 2;
        case 7: return 3;
        case 9: return 4;
        case 11: return 5;
        default: return -1;
    }
}

int Draw(int minInclusive, int maxExclusive) { return engine::Random::Range(minInclusive, maxExclusive); }

}  // namespace

// NoSuccess means this draw missed and another may fit. BoundBroken means both operands were
// already fixed and break the rule, so drawing again cannot help. The value counts only with
// Success.
struct BoardGenerator::TryResult {
    enum Kind { NoSuccess, Success, BoundBroken } kind;
    int value = 0;
};

// Leaves the puzzle data empty, so GenerateMap must not be called on such a generator: its value()
// call would throw.
BoardGenerator::BoardGenerator(OperatorTable allowedOperatorsCount)
    : allowedOperatorsCount_(std::move(allowedOperatorsCount)) {}

BoardGenerator::BoardGenerator(PuzzleData puzzleData, OperatorTable allowedOperatorsCount,
                               DifficultySettings currentDifficultySettings, int32_t randomSeed)
    : currentDifficultySettings(currentDifficultySettings),
      randomSeed(randomSeed),
      puzzleData_(std::move(puzzleData)),
      allowedOperatorsCount_(std::move(allowedOperatorsCount)) {}

// An index outside the puzzle list throws. On false nothing has been hidden, and FailGeneration
// may have moved currentMapIndex on, which is separate from the index passed in here.
bool BoardGenerator::GenerateMap(int mapIndex) {
    const PuzzleSettings& layout = puzzleData_.value().puzzles.at(mapIndex);
    currentMatrixCount_ = layout.Side();
    Create(layout.cells);
    for (Cell& cell : spawnedCells_) cell.isActive = true;
    if (!GenerateAllCells()) return false;
    HidePercentage();
    return true;
}

// Cell pointers handed out earlier dangle after this. The hidden cells are not touched here;
// HidePercentage replaces them.
void BoardGenerator::Clear() {
    spawnedCells_.clear();
    cellIndexAt_.clear();
    cachedShuffledEquations_.reset();
    emptyRows_.clear();
    emptyColumns_.clear();
}

// The map is read as x * side + y, so with side 3 the cell (1, 2) is entry 5; a map shorter than
// side * side throws. Cells are stored in this x-then-y order, and HidePercentage hands out its
// seeded keys in the same order, so another order would hide other cells for the same seed.
void BoardGenerator::LayOutCells(const std::vector<bool>& currentMap) {
    Clear();
    int side = currentMatrixCount_;
    // Holds indexes rather than pointers because spawnedCells_ still grows, and may move, while it
    // is filled; -1 marks a gap.
    cellIndexAt_.assign(static_cast<size_t>(side) * side, -1);
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            if (!currentMap.at(x * side + y)) continue;
            cellIndexAt_[x * side + y] = static_cast<int>(spawnedCells_.size());
            spawnedCells_.push_back(Cell{.position = {static_cast<float>(x), static_cast<float>(y)}, .isActive = true});
        }
    }
}

void BoardGenerator::LayOut(int side, const std::vector<bool>& currentMap) {
    currentMatrixCount_ = side;
    LayOutCells(currentMap);
}

void BoardGenerator::Create(const std::vector<bool>& currentMap) {
    LayOutCells(currentMap);
    int side = currentMatrixCount_;
    // With side 3, row 1 reads entries 3, 4, 5 and column 1 reads 1, 4, 7. The unchecked access
    // relies on LayOutCells having already read every entry with at().
    auto lineIsEmpty = [&](int line, bool row) {
        for (int k = 0; k < side; ++k)
            if (currentMap[row ? line * side + k : k * side + line]) return false;
        return true;
    };
    for (int x = 0; x < side; ++x) {
        if (!lineIsEmpty(x, true)) continue;
        engine::Debug::LogFormat("[To Delete | Rows] Added {0} row", x);
        emptyRows_.push_back(x);
    }
    for (int y = 0; y < side; ++y) {
        if (!lineIsEmpty(y, false)) continue;
        engine::Debug::LogFormat("[To Delete | Columns] Added {0} column", y);
        emptyColumns_.push_back(y);
    }
}

// Positions off the board count as inactive, so a caller may probe past an edge.
bool BoardGenerator::GetIsActive(int i, int j) const {
    int side = currentMatrixCount_;
    if (i < 0 || j < 0 || i >= side || j >= side) return false;
    int index = cellIndexAt_[i * side + j];
    return index >= 0 && spawnedCells_[index].isActive;
}

// Coordinates are truncated, so 2.9 finds cell 2. Unlike GetIsActive this also returns inactive
// cells. The pointer lasts until the next layout.
BoardGenerator::Cell* BoardGenerator::FindCell(engine::Vector2 position) {
    int x = static_cast<int>(position.x), y = static_cast<int>(position.y);
    int side = currentMatrixCount_;
    if (x < 0 || y < 0 || x >= side || y >= side) return nullptr;
    int index = cellIndexAt_[x * side + y];
    return index >= 0 ? &spawnedCells_[index] : nullptr;
}

// The order is drawn once and cached, so filling, checking and hiding walk the same list.
// GenerateAllCells drops the cache before each fill to get a new draw, which also ends the life of
// the reference returned here.
const std::vector<BoardGenerator::Equation>& BoardGenerator::GetEquationsList() {
    if (cachedShuffledEquations_) return *cachedShuffledEquations_;
    std::vector<Equation> equations;
    ForEachRun(
        currentMatrixCount_, [this](int x, int y) { return GetIsActive(x, y); },
        [&](const LatticeRun& run, bool) {
            if (!IsEquationLength(run.size())) return;
            Equation& equation = equations.emplace_back();
            for (auto [x, y] : run) equation.emplace_back(static_cast<float>(x), static_cast<float>(y));
        });
    // 0 sorts by ascending x, 1 by ascending y, 2 by descending x, 3 by descending y, each taken
    // from the equation's first cell. The stable sort keeps ties in the order in which the runs
    // were found.
    int order = Draw(0, 4);
    auto key = [order](const Equation& e) { return order % 2 == 0 ? e.front().x : e.front().y; };
    std::stable_sort(equations.begin(), equations.end(), [&](const Equation& a, const Equation& b) {
        return order < 2 ? key(a) < key(b) : key(a) > key(b);
    });
    cachedShuffledEquations_ = std::move(equations);
    return *cachedShuffledEquations_;
}

// The equations consist of active cells, so FindCell does not return null here.
std::vector<BoardGenerator::Cell*> BoardGenerator::CellsOf(const Equation& equation) {
    std::vector<Cell*> cells;
    cells.reserve(equation.size());
    for (engine::Vector2 p : equation) cells.push_back(FindCell(p));
    return cells;
}

bool BoardGenerator::GenerateAllCells() {
    failure_ = Failure::None;
    rulesErrorShown_ = false;
    while (true) {
        cachedShuffledEquations_.reset();
        for (Cell& cell : spawnedCells_) cell.text.clear();
        for (const Equation& equation : GetEquationsList()) {
            std::vector<Cell*> cells = CellsOf(equation);
            bool filled = false;
            // Numbers written by a failed attempt stay in the cells; the next attempt rolls new
            // operators around them.
            for (int attempt = 0; attempt < equationAttemptLimit && !filled; ++attempt)
                filled = GenerateMissingCells(cells);
            // The editor shows the shape's fill as far as it got; the validation refills it.
            if (!filled && !IsShapeEditorFill()) {
                engine::Debug::LogErrorFormat("Equation generation error! Loop Cap reached ({0})", equationAttemptLimit + 1);
                return FailGeneration(Failure::LoopCapReached);
            }
            // The fill never writes this slot: its loops stop before the last two cells, which
            // hold the sign and the result.
            cells[cells.size() - 2]->text.assign(1, '=');
        }
        bool valid = CheckEquations();
        if (!valid && repeatCount_ < repeatCountLimit) {
            ++repeatCount_;
            engine::Debug::Log("Repeat!");
            continue;
        }
        // An unsolvable board must never reach the player; the debug mode and the editor show it as it is.
        if (!valid && !isDebugMode && !IsShapeEditorFill()) {
            engine::Debug::LogErrorFormat("Board generation error! The fill still fails validation after {0} refills",
                                          repeatCountLimit);
            return FailGeneration(Failure::InvalidAfterRefills);
        }
        WriteStatus();
        engine::Debug::LogFormat("Repeated for {0}/{1}", repeatCount_, repeatCountLimit);
        return true;
    }
}

// Outside the debug mode this steps to the next puzzle, so a caller that retries with
// currentMapIndex gets another layout; on the last puzzle the index stays. It returns false so
// that callers can return its result directly.
bool BoardGenerator::FailGeneration(Failure failure) {
    failure_ = failure;
    if (isDebugMode) {
        WriteStatus();
        engine::Debug::LogFormat("Repeated for {0}/{1}", repeatCount_, repeatCountLimit);
        rulesErrorShown_ = true;
    } else if (puzzleData_ && currentMapIndex < static_cast<int>(puzzleData_->puzzles.size()) - 1) {
        ++currentMapIndex;
    }
    return false;
}

void BoardGenerator::WriteStatus() {
    if (repeatCount_ == 0) {
        status_ = Status::InstantFill;
        statusText_ = "Моментальная генерация";
        statusColor_ = {0, 1, 0, 1};
    } else if (repeatCount_ < repeatCountLimit) {
        status_ = Status::Refilled;
        statusText_ = engine::Format("Повтор генерации ({0}/{1})", repeatCount_, repeatCountLimit);
        statusColor_ = {0, 1, 1, 1};
    } else {
        status_ = Status::LimitExceeded;
        statusText_ = engine::Format("Превышен лимит попыток генерации (> {0})", repeatCountLimit);
        statusColor_ = {1, 0, 0, 1};
    }
}

// The pointers refer to the caller's cells, so the fill is written in place. The cells must form a
// whole equation: operands at even indexes, the result last.
bool BoardGenerator::GenerateMissingCells(std::vector<Cell>& cells) {
    std::vector<Cell*> pointers;
    pointers.reserve(cells.size());
    for (Cell& cell : cells) pointers.push_back(&cell);
    return GenerateMissingCells(pointers);
}

// Reduces the equation one triple at a time until value, sign and result remain. For 3 + 4 * 2 it
// first turns 4 * 2 into a scratch cell 8, then 3 + 8 into 11, and writes 11 to the last cell.
// Empty operands receive numbers on the way.
bool BoardGenerator::GenerateMissingCells(std::span<Cell* const> cells) {
    Cell& result = *cells.back();
    bool isHaveAnswer = !result.text.empty();
    answer_ = isHaveAnswer ? ValueOf(result.text) : 0;
    GenerateOperators(cells, isHaveAnswer);

    std::vector<Cell*> work(cells.begin(), cells.end());
    std::vector<Cell> reduced;
    reduced.reserve(cells.size() / 2);  // one per reduction, so the pointers into it stay valid
    int rounds = 0;
    for (; work.size() > 3 && !(IsShapeEditorFill() && rounds >= reductionRoundLimit); ++rounds) {
        size_t chosen = 1;
        int best = PriorityOf(work[1]->text);
        // The strict comparison below keeps the leftmost of equal operators. The bound leaves out
        // the slot of the equals sign.
        for (size_t i = 3; i + 2 < work.size(); i += 2) {
            int priority = PriorityOf(work[i]->text);
            if (priority < best) {
                best = priority;
                chosen = i;
            }
        }
        int value = GenerateValues(*work[chosen - 1], *work[chosen], *work[chosen + 1]);
        // Successful values are not negative as long as the operands are not, so -1 can only be
        // the failure.
        if (value == -1) {
            if (IsShapeEditorFill())
                engine::Debug::Log("Some math problem!");
            else
                engine::Debug::LogFormat("Some math problem! {0}", value);
            return false;
        }
        reduced.push_back(Cell{.text = std::to_string(value)});
        // Removes the operator and right operand from the working list only; the board cells keep
        // their text. With seven entries and chosen 3, entries 3 and 4 go and entry 2 then points
        // to the reduced value.
        work.erase(work.begin() + static_cast<std::ptrdiff_t>(chosen), work.begin() + static_cast<std::ptrdiff_t>(chosen) + 2);
        work[chosen - 1] = &reduced.back();
    }
    // If no end operand was free for an "X", this can replace a result that a crossing equation
    // relies on; CheckEquations then finds that equation false and the board is refilled.
    result.text = work.front()->text;
    if (IsShapeEditorFill()) {
        engine::Debug::Log("Result: " + result.text);
        if (rounds >= reductionRoundLimit - 1) engine::Debug::Log("Error!");
    }
    return true;
}

void BoardGenerator::GenerateOperators(std::span<Cell* const> cells, bool isHaveAnswer) {
    size_t length = cells.size();
    // The operator whose triple is reduced last with an empty operand of the board: it is made to
    // reach the result a crossing equation already wrote.
    std::optional<size_t> xSpot;
    if (isHaveAnswer) {
        // For length 7 this is operator 3, whose right operand, cell 4, is still free. "X" has the
        // lowest priority, so by then everything to its left is a single value.
        if (cells[length - 3]->text.empty())
            xSpot = length - 4;
        else if (cells[0]->text.empty())
            xSpot = 1;
    }
    for (size_t i = 1; i + 2 < length; i += 2) cells[i]->text = allowedOperatorsCount_.Roll();
    if (xSpot) cells[*xSpot]->text.assign(1, 'X');
}

// Returns -1 at once for a broken bound. Running out of tries gives 0 instead, so the fill goes on
// and the verdict is left to CheckEquations.
int BoardGenerator::GenerateValues(Cell& a, Cell& op, Cell& b) {
    TryResult result{TryResult::NoSuccess};
    int tries = 0;
    for (; tries < valueTryLimit; ++tries) {
        // Copied first because TryValues can turn an "X" into "+" or "-".
        const std::string tag = op.text;
        result = TryValues(a, op, b);
        if (IsShapeEditorFill()) {
            for (const Cell* operand : {&a, &b})
                engine::Debug::LogFormat("[{0}] [Bug] {1}", tag, operand->text.empty() ? 0 : ValueOf(operand->text));
        }
        if (result.kind == TryResult::BoundBroken) return -1;
        if (result.kind == TryResult::Success) break;
    }
    if (IsShapeEditorFill())
        engine::Debug::LogFormat("Error equation part! {0}|{1}|{2}", a.text, op.text, b.text);
    else if (tries >= valueTryLimit - 2)
        engine::Debug::LogErrorFormat("[Game] Error equation part! {0}|{1}|{2}", a.text, op.text, b.text);
    return result.kind == TryResult::Success ? result.value : 0;
}

// Makes one attempt at a triple: operands with text are taken as given, empty ones are drawn and
// written to their cells. Each operator has a case for both, one or neither operand being known.
BoardGenerator::TryResult BoardGenerator::TryValues(Cell& a, Cell& op, Cell& b) {
    const TryResult none{TryResult::NoSuccess};
    const TryResult broken{TryResult::BoundBroken};
    auto success = [](int value) { return TryResult{TryResult::Success, value}; };
    bool hasA = !a.text.empty(), hasB = !b.text.empty();
    int va = hasA ? ValueOf(a.text) : 0, vb = hasB ? ValueOf(b.text) : 0;
    auto set = [](Cell& cell, int& slot, int value) {
        slot = value;
        cell.text = std::to_string(value);
    };

    if (op.text == ":") {
        if (hasA && hasB) return Divides(vb, va) ? success(Quotient(va, vb)) : broken;
        if (hasA) {
            std::optional<int> value;
            // All five draws run and the last one that divides wins: for 12 and the draws 5, 2, 3,
            // 5, 5 the divisor ends as 3 and the value as 4.
            for (int k = 0; k < 5; ++k) {
                int d = Draw(1, 6);
                if (!Divides(d, va)) continue;
                set(b, vb, d);
                value = va / d;
            }
            return value ? success(*value) : none;
        }
        if (hasB) {
            set(a, va, Draw(1, 6) * vb);
            // The dividend was made a multiple of the divisor, so this is exact: divisor 4 and
            // draw 3 give 12 : 4 = 3.
            return success(Quotient(va, vb));
        }
        int x = Draw(1, 18);
        int y = Draw(1, 6);
        // A miss such as 7 : 3 writes nothing, so the next try draws both numbers again.
        if (x % y != 0) return none;
        set(a, va, x);
        set(b, vb, y);
        return success(x / y);
    }
    if (op.text == "*") {
        // The 64-bit product cannot overflow before it is compared: 25 * 8 = 200 is refused, 25 *
        // 7 = 175 passes.
        if (hasA && hasB) return int64_t{va} * vb >= 200 ? broken : success(va * vb);
        if (hasB) {
            int m = Draw(2, 6);
            if (int64_t{vb} * m >= 200) return none;
            set(a, va, m);
            return success(vb * m);
        }
        if (hasA) {
            int d = Draw(2, 6);
            if (int64_t{va} * d >= 200) return none;
            set(b, vb, d);
            return success(va * d);
        }
        set(a, va, Draw(2, 6));
        set(b, vb, Draw(2, 6));
        // Both factors are 2 to 5, so the product is at most 25 and needs no check.
        return success(va * vb);
    }
    if (op.text == "+" || op.text == "-") {
        bool plus = op.text == "+";
        if (hasA && hasB && (plus ? int64_t{va} + vb >= 200 : int64_t{va} - vb < 1)) return broken;
        // The draws are written before the sum or difference is checked, so a miss leaves both
        // operands filled and the next try ends in BoundBroken.
        if (!hasA) set(a, va, Draw(1, 25));
        if (!hasB) set(b, vb, Draw(1, 25));
        if (plus) return int64_t{va} + vb < 200 ? success(va + vb) : none;
        return va - vb >= 1 ? success(va - vb) : none;
    }
    // Solves for the missing operand so that the triple equals answer_, and replaces the
    // placeholder with a real operator.
    if (op.text == "X") {
        int target = answer_;
        if (!hasA && !hasB) {
            // Half of 0 or 1 is 0, which would leave the draw below an empty range, so small
            // targets add 2 to 29 instead.
            if (target < 2) {
                set(a, va, target + Draw(2, 30));
            } else {
                int h = target / 2;
                // For target 20 this draws -10 to 9. A 0 would make the first operand equal the
                // target and the second 0, so it becomes 30 instead.
                int c = Draw(-h, h);
                set(a, va, c == 0 ? target + h : target + c);
            }
            hasA = true;
        }
        // For answer 20 a known 8 becomes a sum with 12. A known 30 becomes 30 - 10 when it stands
        // left, or 50 - 30 when it stands right.
        int c = hasB ? vb : va;
        if (c < target) {
            op.text.assign(1, '+');
            set(hasB ? a : b, hasB ? va : vb, target - c);
            return success(va + vb);
        }
        op.text.assign(1, '-');
        if (hasB)
            set(a, va, c + target);
        else
            set(b, vb, c - target);
        return success(va - vb);
    }
    return none;
}

std::string BoardGenerator::EquationText(const Equation& equation) {
    std::string text;
    for (engine::Vector2 p : equation) EquationEvaluator::AppendCellText(text, FindCell(p)->text);
    return text;
}

// Needed because the fill reduces "+" before "-": it gives 10 - 3 + 4 the result 3, while the
// usual reading gives 11. Stops at the first equation that does not hold.
bool BoardGenerator::CheckEquations() {
    for (const Equation& equation : GetEquationsList()) {
        const std::string text = EquationText(equation);
        const bool holds = EquationEvaluator::IsTrue(text);
        if (IsShapeEditorFill()) engine::Debug::LogFormat("> {0} ({1})", text, holds ? "True" : "False");
        if (!holds) return false;
    }
    return true;
}

// The cell keeps its text; only the mark and the record say that it is hidden. The id is new on
// each call, even for the same seed.
void BoardGenerator::Hide(Cell& cell, int creationOrder) {
    cell.isMarkedAsHiddenSpot = true;
    hiddenCells_.push_back(HiddenCell{cell.position, ValueOf(cell.text), creationOrder,
                                      engine::Guid::NewGuid().ToString(), {}, false});
}

int BoardGenerator::ToHideCount(int numberCells, int percentToHide) {
    // Single precision and truncation are part of the frozen boards: 53 cells at 100% hide 52.
    return static_cast<int>(static_cast<float>(numberCells) / 100.0f * static_cast<float>(percentToHide));
}

// Works in two passes: the first hides cells in a seeded order up to the percentage, the second
// gives each equation without a hidden number one. A cell skipped for a cap is not replaced, so
// the first pass can hide fewer than asked.
void BoardGenerator::HidePercentage() {
    std::vector<std::pair<int32_t, Cell*>> numbers;
    engine::RandomGenerator shuffle(randomSeed);
    // The caps and the second pass count the spots already hidden: a new hiding starts from none.
    for (Cell& cell : spawnedCells_) {
        cell.isMarkedAsHiddenSpot = false;
        // Numbers sit where both coordinates are even; operators and equals signs are never
        // hidden.
        if (static_cast<int>(cell.position.x) % 2 == 0 && static_cast<int>(cell.position.y) % 2 == 0)
            numbers.emplace_back(0, &cell);
    }
    // The keys come from a generator seeded here, so the order depends on the seed and the layout
    // and not on how many draws the fill used.
    for (auto& entry : numbers) entry.first = shuffle.Next();
    std::stable_sort(numbers.begin(), numbers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    hiddenCells_.clear();
    // The minimum keeps a percentage above 100 from running past the list.
    int toHide = std::min(ToHideCount(static_cast<int>(numbers.size()), currentDifficultySettings.percentToHide),
                          static_cast<int>(numbers.size()));
    bool capped = currentDifficultySettings.difficulty == Difficulty::Easy ||
                  currentDifficultySettings.difficulty == Difficulty::Normal;
    const std::vector<Equation>& equations = GetEquationsList();
    auto hiddenIn = [this](const Equation& e) {
        return std::count_if(e.begin(), e.end(), [this](engine::Vector2 p) { return FindCell(p)->isMarkedAsHiddenSpot; });
    };
    int creationOrder = 0;
    for (int i = 0; i < toHide; ++i) {
        Cell& cell = *numbers[i].second;
        bool atCap = false;
        for (const Equation& equation : equations) {
            if (!capped || std::find(equation.begin(), equation.end(), cell.position) == equation.end()) continue;
            // Testing for equality is enough, as the count grows by one and is checked before each
            // hiding. A cap of -1 never matches, so other lengths are not limited.
            if (hiddenIn(equation) != HiddenCap(equation.size())) continue;
            engine::Debug::LogFormat("Skip at: ({0}, {1}) with {2}", static_cast<int>(cell.position.x),
                                     static_cast<int>(cell.position.y), cell.text);
            atCap = true;
        }
        if (!atCap) Hide(cell, ++creationOrder);
    }
    for (const Equation& equation : equations) {
        if (hiddenIn(equation) > 0) continue;
        // Seeded anew for each equation, so equations of the same length pick the same position.
        engine::RandomGenerator keys(randomSeed);
        size_t chosen = 0;
        int32_t smallest = 0;
        for (size_t i = 0; i < equation.size(); i += 2) {
            int32_t key = keys.Next();
            if (i == 0 || key < smallest) {
                smallest = key;
                chosen = i;
            }
        }
        // The equation had no hidden number, so this cell cannot be recorded twice.
        Hide(*FindCell(equation[chosen]), ++creationOrder);
    }
}
