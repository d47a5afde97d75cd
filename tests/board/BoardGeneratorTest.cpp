/*
 * Pins down how boards are filled with equations and how their numbers are hidden. Most tests seed
 * the global random generator, run BoardGenerator and look at the cells, the hidden spots, the
 * failure and the log. Several replay the same seed on a separate RandomGenerator to predict the
 * draws, so the number and order of draws are part of what is checked, not just the result. A
 * dense lattice supplies the failures, and the last tests compare the shape editor's fill with the
 * game's. Since the generator state is global, seeding has to come right before the call under
 * test.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "BoardTestSupport.h"
#include "board/EquationEvaluator.h"
#include "engine/Random.h"

namespace {

using Cell = BoardGenerator::Cell;
using Equation = BoardGenerator::Equation;

// Loaded on first use and then shared by the tests, which only read it.
const PuzzleData& Shipped() {
    static const PuzzleData data = PuzzleData::Load(kAssets);
    return data;
}

const OperatorTable& Operators() {
    static const OperatorTable table = OperatorTable::Load(kAssets);
    return table;
}

// Builds puzzle data with a single layout, '#' being an active cell. The rows are joined end to
// end, so cell (x, y) sits at x * side + y, with x the row. The side is 2 * matrixCount - 1: a
// count of 3 needs five rows of five, a count of 4 seven rows of seven.
PuzzleData OneLayout(int matrixCount, const std::vector<std::string>& rows) {
    PuzzleSettings layout{1, matrixCount, {}};
    for (const std::string& row : rows)
        for (char c : row) layout.cells.push_back(c == '#');
    return PuzzleData{{layout}};
}

// The full 5 x 5 lattice: every equation crosses three others, so its fills often fail.
const std::vector<std::string> kDenseLattice{"#####", "#.#.#", "#####", "#.#.#", "#####"};

// The hiding seed is apart from the global generator's seed: the first steers which numbers are
// hidden, the second the fill.
BoardGenerator Board(const PuzzleData& data, Difficulty difficulty = Difficulty::Normal, int percent = 40,
                     int hidingSeed = 0) {
    return BoardGenerator(data, Operators(), DifficultySettings{difficulty, percent, 0}, hidingSeed);
}

// Generates layout `layout` of `data` right after seeding the global generator, as the game start does.
BoardGenerator Generated(const PuzzleData& data, int layout, int seed, Difficulty difficulty = Difficulty::Normal,
                         int percent = 40, int hidingSeed = 0) {
    MutedLog muted;
    BoardGenerator board = Board(data, difficulty, percent, hidingSeed);
    board.currentMapIndex = layout;
    // Seeding is the last step before the fill, so the board depends on the seed and not on what
    // earlier tests drew.
    engine::Random::InitState(seed);
    board.GenerateMap(layout);
    return board;
}

// An equation with nothing but its equals sign, which stands second to last: for length 5 it is
// cell 3, with the result in cell 4. The length must be at least 2, or the index wraps around.
std::vector<Cell> Blank(size_t length) {
    std::vector<Cell> cells(length);
    cells[length - 2].text.assign(1, '=');
    return cells;
}

Cell Text(const char* text) { return Cell{.text = text}; }

// Folds each byte of the cell texts, then of the hidden spots, into one number by xor and
// multiply. The 0xFF step closes each text, so "1" followed by "2" differs from "12". The guids
// are left out because they differ between equal boards. The pinned values below rest on these
// constants, the order and the format, so changing one of them means pinning anew.
uint64_t BoardHash(const BoardGenerator& board) {
    uint64_t h = 1469598103934665603ull;
    auto add = [&](const std::string& s) {
        for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
        h = (h ^ 0xFF) * 1099511628211ull;
    };
    for (const Cell& cell : board.SpawnedCells()) add(cell.text);
    for (const auto& hidden : board.HiddenCells())
        add(engine::Format("{0},{1},{2},{3}", hidden.cell.x, hidden.cell.y, hidden.creationOrder, hidden.number));
    return h;
}

// An empty text is no number, and neither is one with a minus sign.
bool IsNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Counts the marks along one equation. A spot where two equations cross counts for both. Each
// position of the equation must have a cell, since the pointer is used unchecked.
int HiddenIn(BoardGenerator& board, const Equation& equation) {
    int n = 0;
    for (engine::Vector2 p : equation) n += board.FindCell(p)->isMarkedAsHiddenSpot;
    return n;
}

// Keeps what GenerateMap returned beside the board, because debug mode can return true for a fill
// that does not hold.
struct DenseRun {
    BoardGenerator board;
    bool generated;
};

// Two copies of the dense lattice, so that a failure has a next layout to move on to.
DenseRun GenerateDense(int seed, int start, bool debug) {
    PuzzleData data = OneLayout(3, kDenseLattice);
    data.puzzles.push_back(data.puzzles[0]);
    DenseRun run{Board(data), false};
    // The board is told its layout twice, as its current index and as the argument, so that a move
    // to the next layout can be read off the index afterwards.
    run.board.currentMapIndex = start;
    run.board.isDebugMode = debug;
    engine::Random::InitState(seed);
    run.generated = run.board.GenerateMap(start);
    return run;
}

// Saved games and dailies are rebuilt from their seeds: these boards must never change.
TEST(BoardGenerator, PinnedBoardsNeverChange) {
    struct Pin {
        int layout, seed;
        Difficulty difficulty;
        int percent;
        uint64_t hash;
    };
    for (Pin pin : {Pin{0, 1, Difficulty::Easy, 30, 3336977556244441713ull},
                    Pin{5, 42, Difficulty::Normal, 40, 2049975671899639520ull},
                    Pin{9, 2024, Difficulty::Hard, 50, 376279069192696567ull},
                    Pin{13, 7, Difficulty::Insane, 60, 3381570116197392128ull}}) {
        // The hiding seed is fixed, so a changed hash points at the fill, the hiding or the hash
        // itself.
        BoardGenerator board = Generated(Shipped(), pin.layout, pin.seed, pin.difficulty, pin.percent, 12345);
        EXPECT_EQ(BoardHash(board), pin.hash) << "layout " << pin.layout;
    }
}

// Every shipped layout on a dozen seeds and every difficulty, and the dense lattice's failures in and
// out of debug mode: the boards, how they were reached (refills, failure, the layout moved on to,
// the status) and every line the fill logged.
TEST(BoardGenerator, PinnedBoardsOfEveryLayoutNeverChange) {
    constexpr Difficulty kDifficulties[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Insane};
    const std::vector<uint64_t> pinned{
        13913026033448546562ull, 3850443947673782255ull, 10616066433553880083ull, 14960849513836794968ull, 12911541376712432398ull, 16313679945941538733ull, 2747548098843600431ull, 14305705638702769741ull, 10519657700975901392ull, 9043292471605226866ull, 12029544510142739357ull, 14413185684119457029ull, 8282992459849216228ull, 8279475684774921897ull, 14208408539240965481ull, 7753507432779002081ull, 4534166012637655712ull};
    std::vector<uint64_t> hashes;
    // Boils a run of seeds down to one hash. It takes the way to make a board as a function, so
    // the shipped layouts and the dense lattice go through the same steps.
    auto fingerprint = [](auto generate, int seeds) {
        uint64_t h = 1469598103934665603ull;
        auto add = [&h](const std::string& s) {
            for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
            h = (h ^ 0xFF) * 1099511628211ull;
        };
        for (int seed = 0; seed < seeds; ++seed) {
            // A fresh capture for each seed, opened before the board is made, so that the hash
            // takes in the lines of this board and no other.
            LogCapture log;
            BoardGenerator board = generate(seed);
            add(std::to_string(BoardHash(board)));
            add(engine::Format("{0} {1} {2} {3}", board.RepeatCount(), static_cast<int>(board.GetFailure()),
                               board.currentMapIndex, board.StatusText()));
            for (const LogCapture::Line& line : log.Lines()) add(engine::Format("{0} {1}", static_cast<int>(line.type), line.message));
        }
        return h;
    };
    for (int layout = 0; layout < static_cast<int>(Shipped().puzzles.size()); ++layout) {
        hashes.push_back(fingerprint(
            [layout, &kDifficulties](int seed) {
                // The twelve seeds go through the four difficulties three times, with 30, 40, 50
                // and 60 percent. Seed 5, for example, gives d = 1: Normal, 40 percent, global
                // seed 5 * 7919 + 3 = 39598.
                const int d = seed % 4;
                return Generated(Shipped(), layout, seed * 7919 + 3, kDifficulties[d], 30 + 10 * d, 12345);
            },
            12));
    }
    MutedLog muted;
    // These two hashes come after those of the layouts, without debug mode first. The pinned list
    // is compared by position, so a new layout shifts them.
    for (bool debug : {false, true})
        hashes.push_back(fingerprint([debug](int seed) { return GenerateDense(seed, 0, debug).board; }, 40));
    // On a mismatch the message lists the new hashes written as in the pinned list. The lambda
    // runs only then.
    EXPECT_EQ(hashes, pinned) << [&] {
        std::string all;
        for (uint64_t h : hashes) all += std::to_string(h) + "ull, ";
        return all;
    }();
}

TEST(BoardGenerator, TheSmallestPinnedBoardCellByCell) {
    // The cells form a ring around an empty middle and are listed row by row. The top row reads 3
    // + 7 = 10 and the bottom row 3 + 19 = 22; the left column reads 3 - 0 = 3 and the right one
    // 10 + 12 = 22. The corners belong to two equations each.
    BoardGenerator board = Generated(Shipped(), 0, 1, Difficulty::Easy, 30, 12345);
    std::vector<std::string> texts;
    for (const Cell& cell : board.SpawnedCells()) texts.push_back(cell.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "+", "7", "=", "10", "-", "+", "0", "12", "=", "=", "3", "+", "19",
                                               "=", "22"}));
    std::vector<std::tuple<engine::Vector2, int, int>> hidden;
    for (const auto& h : board.HiddenCells()) hidden.emplace_back(h.cell, h.number, h.creationOrder);
    // Each entry is position, number and creation order. The three spots are all corners, so they
    // cover the four equations between them.
    EXPECT_EQ(hidden, (std::vector<std::tuple<engine::Vector2, int, int>>{{{4, 4}, 22, 1}, {{0, 4}, 10, 2}, {{4, 0}, 3, 3}}));
}

TEST(BoardGenerator, TheSameSeedsGiveTheSameBoardAndOtherSeedsAnother) {
    BoardGenerator a = Generated(Shipped(), 11, 99, Difficulty::Hard, 50, 5);
    BoardGenerator b = Generated(Shipped(), 11, 99, Difficulty::Hard, 50, 5);
    BoardGenerator c = Generated(Shipped(), 11, 100, Difficulty::Hard, 50, 5);
    EXPECT_EQ(BoardHash(a), BoardHash(b));
    EXPECT_NE(BoardHash(a), BoardHash(c));
    ASSERT_EQ(a.HiddenCells().size(), b.HiddenCells().size());
    // The guids must differ even for the same seeds, so they cannot come from the seeded draws.
    for (size_t i = 0; i < a.HiddenCells().size(); ++i) EXPECT_NE(a.HiddenCells()[i].guid, b.HiddenCells()[i].guid);
}

TEST(BoardGenerator, EveryShippedLayoutGivesSolvedBoardsWithAHiddenSpotInEveryEquation) {
    for (int layout = 0; layout < static_cast<int>(Shipped().puzzles.size()); ++layout) {
        for (int seed = 0; seed < 20; ++seed) {
            BoardGenerator board = Generated(Shipped(), layout, seed);
            // Some seeds may end in a failure, and such a board promises neither solved equations
            // nor hidden spots.
            if (board.GetFailure() != BoardGenerator::Failure::None) continue;
            ASSERT_TRUE(board.CheckEquations()) << layout << "/" << seed;
            int order = 0;
            std::set<std::string> guids;
            for (const auto& hidden : board.HiddenCells()) {
                Cell* cell = board.FindCell(hidden.cell);
                ASSERT_TRUE(cell && cell->isMarkedAsHiddenSpot);
                EXPECT_EQ(std::to_string(hidden.number), cell->text);
                EXPECT_EQ(hidden.creationOrder, ++order);
                // Numbers stand where both coordinates are even; operators and equals signs have
                // one odd coordinate. The sum is 0 only for a number cell.
                EXPECT_EQ(int(hidden.cell.x) % 2 + int(hidden.cell.y) % 2, 0);
                EXPECT_EQ(hidden.guid.size(), 36u);
                guids.insert(hidden.guid);
            }
            EXPECT_EQ(guids.size(), board.HiddenCells().size());
            for (const Equation& equation : board.GetEquationsList()) EXPECT_GE(HiddenIn(board, equation), 1);
        }
    }
}

TEST(BoardGenerator, EquationsAreTheOddRunsOfFiveOrMore) {
    // Runs of 5 in row 0 and in column 0, of 3 in row 2, of 4 in row 4, of 6 in column 6 and in row 6
    // (a layout the loader refuses, taken here for its runs only).
    MutedLog muted;
    PuzzleData data = OneLayout(4, {"#####.#", "#.....#", "#.###.#", "#.....#", "#.####.", "......#", "######."});
    BoardGenerator board = Generated(data, 0, 1);
    std::vector<Equation> equations = board.GetEquationsList();
    // The order of the list depends on the seed, so it is sorted first. The second cell tells the
    // two equations apart: (0, 1) in the row has x = 0, (1, 0) in the column has x = 1.
    std::sort(equations.begin(), equations.end(), [](const Equation& a, const Equation& b) { return a[1].x < b[1].x; });
    EXPECT_EQ(equations, (std::vector<Equation>{{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
                                               {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}}));
}

TEST(BoardGenerator, TheDrawnOrderIsAStableSortOnTheFirstPosition) {
    const PuzzleSettings& layout = Shipped().puzzles[13];
    // The equations in the order in which the runs are found, before the draw reorders them. Ties
    // in the expected lists keep this order.
    std::vector<Equation> natural;
    int side = layout.Side();
    ForEachRun(side, [&](int x, int y) { return bool(layout.cells[x * side + y]); }, [&](const LatticeRun& run, bool) {
        if (!IsEquationLength(run.size())) return;
        Equation& e = natural.emplace_back();
        for (auto [x, y] : run) e.emplace_back(float(x), float(y));
    });
    std::set<int> ordersSeen;
    for (int seed = 0; seed < 40; ++seed) {
        BoardGenerator board = Generated(Shipped(), 13, seed);
        if (board.RepeatCount() != 0) continue;  // each refill draws a new order
        // The order is the first number the fill draws, so a separate generator with the same seed
        // foretells it. The values are 0 to 3, as the upper bound is left out.
        int order = engine::RandomGenerator(seed).Range(0, 4);
        ordersSeen.insert(order);
        std::vector<Equation> expected = natural;
        // 0 sorts by x upwards, 1 by y upwards, 2 by x downwards and 3 by y downwards, looking at
        // the first cell of each equation.
        auto key = [&](const Equation& e) { return order % 2 == 0 ? e.front().x : e.front().y; };
        // The downward orders compare with > instead of reversing a sorted list, so equations with
        // equal keys stay in their natural order there too.
        std::stable_sort(expected.begin(), expected.end(), [&](const Equation& a, const Equation& b) {
            return order < 2 ? key(a) < key(b) : key(a) > key(b);
        });
        EXPECT_EQ(board.GetEquationsList(), expected) << "seed " << seed << " order " << order;
    }
    // Shows that the 40 seeds reached all four orders, so none went untested.
    EXPECT_EQ(ordersSeen.size(), 4u);
}

TEST(BoardGenerator, EmptyLatticeRowsAndColumnsAreNotedAndPositionsOutsideAreInactive) {
    PuzzleData data = OneLayout(4, {".......", ".......", "#####..", "#......", "#####..", "#......", "#####.."});
    LogCapture log;
    BoardGenerator board = Generated(data, 0, 3);
    EXPECT_EQ(board.EmptyRows(), (std::vector<int>{0, 1}));
    EXPECT_EQ(board.EmptyColumns(), (std::vector<int>{5, 6}));
    EXPECT_EQ(log.CountExactly("[To Delete | Rows] Added 0 row"), 1);
    EXPECT_EQ(log.CountExactly("[To Delete | Rows] Added 1 row"), 1);
    EXPECT_EQ(log.CountExactly("[To Delete | Columns] Added 5 column"), 1);
    EXPECT_EQ(log.CountExactly("[To Delete | Columns] Added 6 column"), 1);
    EXPECT_EQ(board.CurrentMatrixCount(), 7);
    EXPECT_TRUE(board.GetIsActive(2, 0));
    EXPECT_FALSE(board.GetIsActive(0, 0));
    EXPECT_FALSE(board.GetIsActive(-1, 0));
    // The column must be checked by itself. With a side of 7 a bare x * 7 + y would give 2 * 7 + 7
    // = 21, which is the active cell (3, 0).
    EXPECT_FALSE(board.GetIsActive(2, 7));
    EXPECT_EQ(board.SpawnedCells().front().position, engine::Vector2(2, 0));
}

TEST(BoardGenerator, AKnownResultOfOneTurnsTheOperatorIntoAMinus) {
    MutedLog muted;
    BoardGenerator generator(Operators());
    std::set<int> firstOperands;
    for (int seed = 0; seed < 300; ++seed) {
        std::vector<Cell> cells = Blank(5);
        cells[4].text = "1";
        engine::Random::InitState(seed);
        ASSERT_TRUE(generator.GenerateMissingCells(cells));
        // The first operand is drawn and the second follows from it: 12 gives 12 - 11 = 1.
        int a = std::stoi(cells[0].text);
        EXPECT_EQ(cells[1].text, "-");
        EXPECT_EQ(std::stoi(cells[2].text), a - 1);
        EXPECT_EQ(cells[4].text, "1");
        firstOperands.insert(a);
    }
    // Over 300 seeds both ends of the range must turn up: 3 is the smallest first operand and 30
    // the largest.
    EXPECT_EQ(*firstOperands.begin(), 3);
    EXPECT_EQ(*firstOperands.rbegin(), 30);
}

TEST(BoardGenerator, TheXSpotFollowsWhichOperandsAreKnown) {
    MutedLog muted;
    struct Case {
        std::vector<const char*> texts;  // a, b, c, result of a 7-cell equation; "" is empty
        int xSpot;                       // -1: none
    };
    BoardGenerator generator(Operators());
    for (const Case& c : {Case{{"", "", "", "9"}, 3}, Case{{"", "", "4", "9"}, 1}, Case{{"6", "", "4", "9"}, -1},
                          Case{{"6", "", "", "9"}, 3}, Case{{"", "", "", ""}, -1}}) {
        std::vector<Cell> cells = Blank(7);
        // Text i goes to cell 2 * i, so a, b, c and the result land in cells 0, 2, 4 and 6, and
        // the operators are cells 1 and 3.
        for (int i = 0; i < 4; ++i) cells[i * 2 == 6 ? 6 : i * 2].text = c.texts[i];
        std::vector<Cell*> pointers;
        for (Cell& cell : cells) pointers.push_back(&cell);
        engine::Random::InitState(1);
        // The second argument says whether the result is known. Without a known result no "X" is
        // placed, as the last case shows.
        generator.GenerateOperators(pointers, !cells[6].text.empty());
        for (int i : {1, 3}) EXPECT_EQ(cells[i].text == "X", i == c.xSpot) << c.texts[0] << c.texts[2] << " at " << i;
    }
}

TEST(BoardGenerator, BoundsOfKnownOperandsFailTheTripleAtOnce) {
    MutedLog muted;
    struct Case {
        const char *a, *op, *b;
        int value;
    };
    BoardGenerator generator(Operators());
    // Each pair of cases stands on both sides of a bound. 20 * 10 = 200 and 150 + 50 = 200 are
    // refused while 190 and 199 pass; a difference must be at least 1; a division must leave no
    // remainder. With both operands known a new try could change nothing, so -1 comes back as the
    // failure.
    for (const Case& c : {Case{"20", "*", "10", -1}, Case{"19", "*", "10", 190}, Case{"150", "+", "50", -1},
                          Case{"150", "+", "49", 199}, Case{"5", "-", "5", -1}, Case{"6", "-", "5", 1},
                          Case{"7", ":", "2", -1}, Case{"8", ":", "2", 4},
                          // integer division by zero gives 0, so 0 divides only 0
                          Case{"0", ":", "0", 0}, Case{"5", ":", "0", -1}}) {
        Cell a = Text(c.a), op = Text(c.op), b = Text(c.b);
        EXPECT_EQ(generator.GenerateValues(a, op, b), c.value) << c.a << c.op << c.b;
    }
}

// With a = 7 and b = 9 the first try writes both and gets -2. The next try finds both operands
// known, as in the test above, and gives -1. The drawn 7 and 9 stay in the cells.
TEST(BoardGenerator, AMinusWhoseFirstDrawIsNotPositiveFailsOnTheNextTryAndKeepsItsValues) {
    MutedLog muted;
    BoardGenerator generator(Operators());
    int checked = 0;
    for (int seed = 0; seed < 50; ++seed) {
        engine::RandomGenerator draws(seed);
        int a = draws.Range(1, 25), b = draws.Range(1, 25);
        Cell ca, op = Text("-"), cb;
        engine::Random::InitState(seed);
        int value = generator.GenerateValues(ca, op, cb);
        EXPECT_EQ(ca.text, std::to_string(a));
        EXPECT_EQ(cb.text, std::to_string(b));
        EXPECT_EQ(value, a > b ? a - b : -1);
        // Counts the failing draws, so that the test cannot pass on seeds where a was larger each
        // time.
        checked += a <= b;
    }
    EXPECT_GT(checked, 0);
}

TEST(BoardGenerator, ADivisionOfAnEmptyOperandByZeroGivesZero) {
    BoardGenerator generator(Operators());
    Cell a, op = Text(":"), b = Text("0");
    engine::Random::InitState(3);
    EXPECT_EQ(generator.GenerateValues(a, op, b), 0);
    EXPECT_EQ(a.text, "0");
}

// Boards are rebuilt from their seeds, so every rule draws exactly what it needs, in its order.
TEST(BoardGenerator, EachRuleDrawsItsOperandsInOrderAndNothingMore) {
    MutedLog muted;
    BoardGenerator generator(Operators());
    for (int seed = 0; seed < 30; ++seed) {
        // This generator runs beside the global one, which gets the same seed below. The draws
        // here must stand in the order of the GenerateValues calls that use them.
        engine::RandomGenerator expect(seed);
        // ":" with a known dividend: five divisor draws, the last one that divides stands.
        Cell a = Text("12"), op = Text(":"), b;
        // The draws are 1 to 5, and only 5 does not divide 12. Draws of 5, 3, 5, 2, 5 leave the
        // divisor 2 and the value 6. All five are drawn even after one fits.
        std::string divisor;
        for (int k = 0; k < 5; ++k) {
            int d = expect.Range(1, 6);
            if (12 % d == 0) divisor = std::to_string(d);
        }
        // "*" with both operands empty: a first, then b.
        Cell a2, op2 = Text("*"), b2;
        int x = expect.Range(2, 6), y = expect.Range(2, 6);
        // "+" with the second operand known: only a is drawn.
        Cell a3, op3 = Text("+"), b3 = Text("7");
        int z = expect.Range(1, 25);
        // If the rules drew one number too many or too few, the global generator would be out of
        // step here and the last check would most likely fail.
        int after = expect.Range(0, 1000);

        engine::Random::InitState(seed);
        if (divisor.empty()) continue;  // all five draws were 5: another try would follow
        EXPECT_EQ(generator.GenerateValues(a, op, b), 12 / std::stoi(divisor));
        EXPECT_EQ(b.text, divisor);
        EXPECT_EQ(generator.GenerateValues(a2, op2, b2), x * y);
        EXPECT_EQ(a2.text, std::to_string(x));
        EXPECT_EQ(b2.text, std::to_string(y));
        EXPECT_EQ(generator.GenerateValues(a3, op3, b3), z + 7);
        EXPECT_EQ(engine::Random::Range(0, 1000), after);
    }
}

TEST(BoardGenerator, AKnownResultCloseToTheOperandsIsReachedThroughTheXSpot) {
    MutedLog muted;
    BoardGenerator generator(Operators());
    for (int seed = 0; seed < 30; ++seed) {
        engine::RandomGenerator expect(seed);
        expect.Range(0, Operators().RollLimit());  // the roll drawn for the spot before it turns into "X"
        // c runs from -5 to 4. For c = -3 the equation is 7 + 3 = 10, for c = 4 it is 14 - 4 = 10.
        // c = 0 would make the first operand equal to the result and the second 0, so 15 is taken
        // instead: 15 - 5 = 10.
        int c = expect.Range(-5, 5);
        int a = c == 0 ? 15 : 10 + c;
        std::vector<Cell> cells = Blank(5);
        cells[4].text = "10";
        engine::Random::InitState(seed);
        ASSERT_TRUE(generator.GenerateMissingCells(cells));
        EXPECT_EQ(cells[0].text, std::to_string(a));
        EXPECT_EQ(cells[1].text, a < 10 ? "+" : "-");
        EXPECT_EQ(cells[2].text, std::to_string(a < 10 ? 10 - a : a - 10));
        EXPECT_EQ(cells[4].text, "10");
    }
}

// Both operands are given and the result 99 fits no operator. The operator is drawn as usual and
// the result becomes 3 + 4 = 7 or 3 * 4 = 12; in the game, the check of the whole board has to
// catch such a changed cell.
TEST(BoardGenerator, AnOverdeterminedEquationOverwritesItsResultAndLeavesTheVerdictToTheValidation) {
    MutedLog muted;
    BoardGenerator generator(Operators());
    int overwritten = 0;
    for (int seed = 0; seed < 40; ++seed) {
        std::vector<Cell> cells{Text("3"), Text(""), Text("4"), Text("="), Text("99")};
        engine::Random::InitState(seed);
        if (!generator.GenerateMissingCells(cells)) continue;  // 3 : 4 breaks the division
        EXPECT_NE(cells[1].text, "X");
        EXPECT_TRUE(cells[4].text == "7" || cells[4].text == "12") << cells[4].text;
        ++overwritten;
    }
    // More than half the seeds must get through the fill, or the checks in the loop would prove
    // little.
    EXPECT_GT(overwritten, 20);
}

TEST(BoardGenerator, TheBoardCheckStopsAtTheFirstEquationThatDoesNotHold) {
    BoardGenerator board = Generated(Shipped(), 2, 4);
    ASSERT_TRUE(board.CheckEquations());
    const auto& equations = board.GetEquationsList();
    ASSERT_GE(equations.size(), 2u);
    // A number of the first equation, and any cell of the second, that the other does not share.
    auto onlyIn = [&](const Equation& e, const Equation& other, size_t step) {
        for (size_t i = 0; i < e.size(); i += step)
            if (std::find(other.begin(), other.end(), e[i]) == other.end()) return board.FindCell(e[i]);
        // The cast gives this return the same type as the one above; a bare nullptr would not let
        // the lambda's return type be deduced.
        return static_cast<Cell*>(nullptr);
    };
    Cell* first = onlyIn(equations[0], equations[1], 2);
    Cell* second = onlyIn(equations[1], equations[0], 1);
    ASSERT_TRUE(first && second);
    first->text = std::to_string(std::stoi(first->text) + 1000);
    second->text.clear();  // would log an evaluation error if it were evaluated
    LogCapture log;
    EXPECT_FALSE(board.CheckEquations());
    EXPECT_EQ(log.CountStartingWith("[Game] ", engine::LogType::Error), 0);
}

// The second factor is drawn from 2 up, so the smallest product is 199 * 2 = 398, far over the
// bound, and no try can succeed. Once the tries run out the value is 0, not the -1 of known
// operands, and the drawn factor is removed, as the empty last part of the logged triple shows.
TEST(BoardGenerator, ATripleThatNeverSucceedsIsLoggedAndLeavesItsOperandEmpty) {
    BoardGenerator generator(Operators());
    Cell a = Text("199"), op = Text("*"), b;
    LogCapture log;
    EXPECT_EQ(generator.GenerateValues(a, op, b), 0);
    EXPECT_TRUE(b.text.empty());
    EXPECT_EQ(log.CountStartingWith("[Game] Error equation part! 199|*|", engine::LogType::Error), 1);
}

TEST(BoardGenerator, TheQuizFillsBareCellsIntoEquationsTheEvaluatorMostlyAccepts) {
    MutedLog muted;
    BoardGenerator generator(Operators());
    for (size_t length : {5u, 7u, 9u}) {
        // A filled equation need not hold, so the two are counted apart: each filled one must have
        // the right kinds of text, but only more than half of them must be true.
        int held = 0, filled = 0;
        for (int seed = 0; seed < 200; ++seed) {
            std::vector<Cell> cells = Blank(length);
            engine::Random::InitState(seed);
            if (!generator.GenerateMissingCells(cells)) continue;
            ++filled;
            std::string text;
            for (size_t i = 0; i < length; ++i) {
                if (i == length - 2) {
                    EXPECT_EQ(cells[i].text, "=");
                } else if (i % 2 == 0) {
                    EXPECT_TRUE(IsNumber(cells[i].text)) << cells[i].text;
                } else {
                    const std::string& op = cells[i].text;
                    EXPECT_TRUE(op == ":" || op == "*" || op == "+" || op == "-") << op;
                }
                EquationEvaluator::AppendCellText(text, cells[i].text);
            }
            held += EquationEvaluator::Evaluate(text).outcome == EvaluationOutcome::Holds;
        }
        EXPECT_GT(filled, 80) << length;  // the quiz retries the others
        EXPECT_GT(held, filled / 2) << length;
    }
}

// 53 at 100 percent gives 52, because the single precision share comes out just below 53 and the
// fraction is cut off; 52 comes out whole. Rounding, or computing in double, would change how many
// numbers some boards hide.
TEST(BoardGenerator, TheHiddenCountTruncatesASinglePrecisionShare) {
    EXPECT_EQ(BoardGenerator::ToHideCount(10, 35), 3);
    EXPECT_EQ(BoardGenerator::ToHideCount(53, 100), 52);
    EXPECT_EQ(BoardGenerator::ToHideCount(52, 100), 52);
    EXPECT_EQ(BoardGenerator::ToHideCount(8, 0), 0);
    EXPECT_EQ(BoardGenerator::ToHideCount(25, 40), 10);
}

TEST(BoardGenerator, EasyAndNormalCapTheHiddenNumbersOfShortEquations) {
    LogCapture log;
    for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Insane}) {
        bool capped = difficulty == Difficulty::Easy || difficulty == Difficulty::Normal;
        for (int layout : {0, 5, 12}) {
            // At 100 percent every number is asked for, so on Easy and Normal it is the cap that
            // holds the count down.
            BoardGenerator board = Generated(Shipped(), layout, 17, difficulty, 100);
            int numberCells = 0;
            for (const Cell& c : board.SpawnedCells()) numberCells += int(c.position.x) % 2 == 0 && int(c.position.y) % 2 == 0;
            if (!capped) {
                EXPECT_EQ(int(board.HiddenCells().size()), BoardGenerator::ToHideCount(numberCells, 100));
                continue;
            }
            for (const Equation& e : board.GetEquationsList()) {
                // The cap is one less than the equation's count of numbers, so one stays visible:
                // length 5 has three numbers and a cap of 2, length 11 has six and a cap of 5.
                // Longer equations are not limited here.
                int cap = e.size() == 5 ? 2 : e.size() == 7 ? 3 : e.size() == 9 ? 4 : e.size() == 11 ? 5 : 99;
                EXPECT_LE(HiddenIn(board, e), cap) << layout;
            }
        }
    }
    // The capture receives these lines although Generated mutes the log while it runs.
    EXPECT_GT(log.CountStartingWith("Skip at: (", engine::LogType::Log), 0);
}

TEST(BoardGenerator, WithNothingToHideEveryEquationStillGetsOneSpot) {
    for (int layout = 0; layout < static_cast<int>(Shipped().puzzles.size()); ++layout) {
        BoardGenerator board = Generated(Shipped(), layout, 5, Difficulty::Hard, 0);
        const auto& equations = board.GetEquationsList();
        // There can be fewer spots than equations, since one at a crossing serves both.
        EXPECT_LE(board.HiddenCells().size(), equations.size());
        for (const Equation& e : equations) EXPECT_GE(HiddenIn(board, e), 1);
        // every equation takes the same index of its numbers, by the restarted hiding generator
        for (const auto& hidden : board.HiddenCells()) {
            for (const Equation& e : equations) {
                auto at = std::find(e.begin(), e.end(), hidden.cell);
                if (at != e.end()) {
                    EXPECT_EQ((at - e.begin()) % 2, 0);
                }
            }
        }
    }
}

TEST(BoardGenerator, TheHiddenSpotsFollowTheLayoutTheHidingSeedAndTheOrderNotTheNumbers) {
    // The first board of each order sets the spots for that order, and emplace keeps them when a
    // later board arrives. Later seeds have other numbers but must hide the same positions.
    std::map<int, std::vector<engine::Vector2>> spotsByOrder;
    int compared = 0;
    for (int seed = 0; seed < 60; ++seed) {
        BoardGenerator board = Generated(Shipped(), 8, seed, Difficulty::Normal, 40, 77);
        // A refill draws a new order, so the order foretold from the seed holds only for a board
        // filled at the first go.
        if (board.RepeatCount() != 0) continue;
        std::vector<engine::Vector2> spots;
        for (const auto& hidden : board.HiddenCells()) spots.push_back(hidden.cell);
        int order = engine::RandomGenerator(seed).Range(0, 4);
        auto [it, inserted] = spotsByOrder.emplace(order, spots);
        if (!inserted) {
            EXPECT_EQ(it->second, spots) << seed;
            ++compared;
        }
    }
    EXPECT_GT(compared, 10);
}

TEST(BoardGenerator, HidingAgainHidesTheSameSpotsInTheSameOrder) {
    BoardGenerator board = Generated(Shipped(), 5, 3, Difficulty::Easy, 40);
    // Gives the list of spots and the number of marked cells together. If a second hiding left old
    // marks standing or went on counting the creation order, one of the two would differ.
    auto spots = [&board] {
        std::vector<std::tuple<float, float, int, int>> hidden;
        for (const auto& h : board.HiddenCells()) hidden.emplace_back(h.cell.x, h.cell.y, h.creationOrder, h.number);
        int marked = 0;
        for (const Cell& c : board.SpawnedCells()) marked += c.isMarkedAsHiddenSpot;
        return std::pair{hidden, marked};
    };
    auto first = spots();
    ASSERT_FALSE(first.first.empty());
    EXPECT_EQ(first.second, static_cast<int>(first.first.size()));
    MutedLog muted;
    board.HidePercentage();
    EXPECT_EQ(spots(), first);
}

// -1 means that no such seed was found. The tests that generate the dense board from one of these
// seeds in the game's style check for it first.
struct FailingSeeds {
    int loopCap = -1, invalid = -1;
};

// Seeds on which the dense lattice fails each way, found once.
const FailingSeeds& DenseFailures() {
    static const FailingSeeds seeds = [] {
        FailingSeeds s;
        PuzzleData data = OneLayout(3, kDenseLattice);
        MutedLog muted;
        // Stops as soon as both kinds are found and gives up after 5000 seeds. Only the first seed
        // of each kind is kept, so the tests work on the same boards in each run.
        for (int seed = 0; seed < 5000 && (s.loopCap < 0 || s.invalid < 0); ++seed) {
            BoardGenerator board = Generated(data, 0, seed);
            if (board.GetFailure() == BoardGenerator::Failure::LoopCapReached && s.loopCap < 0) s.loopCap = seed;
            if (board.GetFailure() == BoardGenerator::Failure::InvalidAfterRefills && s.invalid < 0) s.invalid = seed;
        }
        return s;
    }();
    return seeds;
}

TEST(BoardGenerator, AFillStillInvalidAfterTheLastRefillFailsTheGenerationOutsideDebugMode) {
    int seed = DenseFailures().invalid;
    ASSERT_GE(seed, 0);
    LogCapture log;
    auto [board, generated] = GenerateDense(seed, 0, false);
    EXPECT_FALSE(generated);
    EXPECT_EQ(board.GetFailure(), BoardGenerator::Failure::InvalidAfterRefills);
    EXPECT_EQ(board.RepeatCount(), BoardGenerator::repeatCountLimit);
    EXPECT_EQ(board.currentMapIndex, 1);
    EXPECT_TRUE(board.HiddenCells().empty());
    // Counted before the debug run below, which refills as well and would add its own lines to the
    // same capture.
    EXPECT_EQ(log.CountExactly("Repeat!"), BoardGenerator::repeatCountLimit);
    EXPECT_EQ(log.CountStartingWith("Board generation error!", engine::LogType::Error), 1);

    // The debug mode keeps the unsolvable fill on screen, to be looked at.
    auto [debug, debugGenerated] = GenerateDense(seed, 0, true);
    EXPECT_TRUE(debugGenerated);
    EXPECT_FALSE(debug.CheckEquations());
    EXPECT_EQ(debug.currentMapIndex, 0);
    EXPECT_EQ(debug.StatusText(), "Превышен лимит попыток генерации (> 25)");
    EXPECT_EQ(debug.StatusColor(), engine::Color(1, 0, 0, 1));
    // The capture spans both runs, so a count of 1 also says that the failed run outside debug
    // mode did not log this line.
    EXPECT_EQ(log.CountExactly("Repeated for 25/25"), 1);
}

TEST(BoardGenerator, AnEquationOutOfAttemptsMovesOnToTheNextLayoutButNotPastTheLast) {
    int seed = DenseFailures().loopCap;
    ASSERT_GE(seed, 0);
    LogCapture log;
    // Start 0 moves on to layout 1; start 1 is already the last layout and stays there. Both
    // layouts are the same lattice, so the seed fails in the same way on each.
    for (int start : {0, 1}) {
        auto [board, generated] = GenerateDense(seed, start, false);
        EXPECT_FALSE(generated);
        EXPECT_EQ(board.GetFailure(), BoardGenerator::Failure::LoopCapReached);
        EXPECT_EQ(board.currentMapIndex, 1);
        EXPECT_FALSE(board.IsRulesErrorShown());
    }
    // One line for each start. The debug run comes after this count, so it cannot add to it.
    EXPECT_EQ(log.CountExactly("Equation generation error! Loop Cap reached (35)"), 2);

    auto [debug, debugGenerated] = GenerateDense(seed, 0, true);
    // Debug mode does not turn this failure into a success, unlike the invalid fill in the test
    // above. It stays on the layout and shows the rules error.
    EXPECT_FALSE(debugGenerated);
    EXPECT_EQ(debug.currentMapIndex, 0);
    EXPECT_TRUE(debug.IsRulesErrorShown());
    EXPECT_FALSE(debug.StatusText().empty());
}

TEST(BoardGenerator, TheStatusTellsHowManyRefillsTheBoardNeeded) {
    std::set<int> seen;
    LogCapture log;
    // Runs until one board that needed no refill and one that needed some have both been seen; the
    // set holds just that yes or no.
    for (int seed = 0; seed < 200 && seen.size() < 2; ++seed) {
        BoardGenerator board = Generated(Shipped(), 9, seed);
        if (board.GetFailure() != BoardGenerator::Failure::None) continue;
        int r = board.RepeatCount();
        if (r == 0) {
            EXPECT_EQ(board.StatusText(), "Моментальная генерация");
            EXPECT_EQ(board.StatusColor(), engine::Color(0, 1, 0, 1));
        } else {
            EXPECT_EQ(board.StatusText(), engine::Format("Повтор генерации ({0}/25)", r));
            EXPECT_EQ(board.StatusColor(), engine::Color(0, 1, 1, 1));
        }
        // Greater than 0 instead of exactly 1, since the capture covers all seeds and two boards
        // may need the same number of refills.
        EXPECT_EQ(log.CountExactly(engine::Format("Repeated for {0}/25", r)) > 0, true);
        seen.insert(r == 0);
    }
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace

namespace {

// The board-shape editor's fill of layout `layout` of `data` right after seeding the global generator.
BoardGenerator EditorFill(const PuzzleData& data, int layout, int seed, bool& filled) {
    MutedLog muted;
    BoardGenerator fill{Operators()};
    fill.fillStyle = BoardGenerator::FillStyle::ShapeEditor;
    fill.LayOut(data.puzzles[layout].Side(), data.puzzles[layout].cells);
    engine::Random::InitState(seed);
    filled = fill.GenerateAllCells();
    return fill;
}

std::vector<std::string> Texts(const BoardGenerator& board) {
    std::vector<std::string> texts;
    for (const Cell& cell : board.SpawnedCells()) texts.push_back(cell.text);
    return texts;
}

}  // namespace

// The editor's fill is the game's: from the same draws it writes the same board, and only logs more.
TEST(BoardGenerator, TheShapeEditorsFillWritesTheGamesBoardFromTheSameDraws) {
    int compared = 0;
    for (int layout = 0; layout < static_cast<int>(Shipped().puzzles.size()); ++layout) {
        for (int seed = 0; seed < 4; ++seed) {
            BoardGenerator game = Generated(Shipped(), layout, seed);
            // Where the game gives up, the editor keeps its fill, so the two can only be compared
            // on boards the game finished.
            if (game.GetFailure() != BoardGenerator::Failure::None) continue;
            // Opened after the game's board is made, so the counts below cover the editor's lines
            // alone.
            LogCapture log;
            bool filled = false;
            BoardGenerator editor = EditorFill(Shipped(), layout, seed, filled);
            EXPECT_TRUE(filled);
            EXPECT_EQ(Texts(editor), Texts(game)) << layout << "/" << seed;
            EXPECT_EQ(editor.RepeatCount(), game.RepeatCount());
            EXPECT_TRUE(editor.HiddenCells().empty());
            EXPECT_EQ(log.Errors(), std::vector<std::string>{});
            // Each equation line with "> " must carry its verdict, so the lines and the verdicts
            // have to add up.
            EXPECT_EQ(log.Count("> "), log.Count(" (True)") + log.Count(" (False)"));
            EXPECT_GT(log.Count("[Bug] "), 0);
            ++compared;
        }
    }
    EXPECT_GT(compared, 40);
}

// Where the game gives a layout up, the editor shows the fill as far as it got.
TEST(BoardGenerator, TheShapeEditorsFillKeepsAnEquationOutOfAttemptsAndLetsTheLastRefillStand) {
    PuzzleData dense = OneLayout(3, kDenseLattice);
    const FailingSeeds seeds = DenseFailures();
    LogCapture log;
    bool filled = false;
    BoardGenerator outOfAttempts = EditorFill(dense, 0, seeds.loopCap, filled);
    EXPECT_TRUE(filled);
    // The same seed makes the game report LoopCapReached. The editor's style records no failure
    // and goes on with the other equations.
    EXPECT_EQ(outOfAttempts.GetFailure(), BoardGenerator::Failure::None);
    EXPECT_EQ(log.Count("Loop Cap"), 0);
    EXPECT_GT(log.CountExactly("Some math problem!"), 0);
    // With the space at its end this would match the message only where more text follows, and the
    // editor writes it bare.
    EXPECT_EQ(log.Count("Some math problem! "), 0);
    // Even the equation that ran out of attempts must keep its equals sign, second to last, so
    // that the shape can still be read on screen.
    for (const Equation& equation : outOfAttempts.GetEquationsList())
        EXPECT_EQ(outOfAttempts.FindCell(equation[equation.size() - 2])->text, "=");

    BoardGenerator invalid = EditorFill(dense, 0, seeds.invalid, filled);
    EXPECT_TRUE(filled);
    // The refills are used up as in the game, but the last fill stands and the status alone tells
    // that the limit was passed.
    EXPECT_EQ(invalid.RepeatCount(), BoardGenerator::repeatCountLimit);
    EXPECT_EQ(invalid.GetStatus(), BoardGenerator::Status::LimitExceeded);
    EXPECT_EQ(log.Count("Board generation error!"), 0);
}
