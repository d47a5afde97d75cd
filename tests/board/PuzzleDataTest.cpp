/*
 * Checks the reading and validation of puzzle layouts, given as rows of text where # is an active
 * cell and a dot an empty one. A matrixCount of n stands for a square of 2n - 1 cells a side, so 3
 * gives 5 and 13 gives 25. Most tests build JSON in memory with Layouts and pass it to
 * PuzzleData::FromJson; others load the shipped file or a broken one written to a temporary
 * directory. Faults surface as a DataError whose message names the file and, for a bad layout, its
 * index.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "BoardTestSupport.h"
#include "core/DataError.h"
#include "board/PuzzleData.h"

namespace {

// Wraps the rows in the JSON shape of the puzzle file. IDs count up from 7, so they differ from
// the indices that the error messages use. The rows are not checked here, which lets bad ones
// through to the parser.
nlohmann::json Layouts(std::vector<std::pair<int, std::vector<std::string>>> layouts) {
    nlohmann::json list = nlohmann::json::array();
    int id = 7;
    for (auto& [n, rows] : layouts) list.push_back({{"ID", id++}, {"matrixCount", n}, {"cells", rows}});
    return {{"puzzles", list}};
}

// A sound layout of size 3: the four edges are runs of five cells, and the middle is empty.
const std::vector<std::string> kFrame{"#####", "#...#", "#...#", "#...#", "#####"};

TEST(PuzzleData, TheShippedLayoutsAreSoundAndSpanEverySize) {
    PuzzleData data = PuzzleData::Load(kAssets);  // validates every layout
    ASSERT_GE(data.puzzles.size(), 12u);
    std::set<int> sizes;
    for (const PuzzleSettings& layout : data.puzzles) {
        EXPECT_FALSE(FindLayoutFault(layout).has_value()) << layout.ID;
        sizes.insert(layout.matrixCount);
    }
    // Set equality works both ways: each size from 3 to 7 has a layout, and no other size occurs.
    EXPECT_EQ(sizes, (std::set<int>{3, 4, 5, 6, 7}));
}

TEST(PuzzleData, CellsAreReadRowMajor) {
    // The layout is not symmetric about its diagonal, so reading it column by column would flip
    // all three cells checked below. Index 1 * 5 + 2 = 7 is active in row 1, column 2, while its
    // mirror in row 2, column 1 is empty.
    PuzzleData data = PuzzleData::FromJson(Layouts({{3, {"#####", "#.#..", "#.#..", "#.#..", "#####"}}}), "p.json");
    const PuzzleSettings& layout = data.puzzles[0];
    EXPECT_EQ(layout.ID, 7);
    ASSERT_EQ(layout.cells.size(), 25u);
    EXPECT_TRUE(layout.cells[1 * 5 + 2]);
    EXPECT_FALSE(layout.cells[2 * 5 + 1]);
    EXPECT_FALSE(layout.cells[1 * 5 + 4]);
}

struct BadLayout {
    int matrixCount;
    std::vector<std::string> rows;
    // A part of the message that follows the file name and the layout index.
    const char* fault;
};

void PrintTo(const BadLayout& l, std::ostream* os) { *os << l.fault; }

class PuzzleDataRejects : public testing::TestWithParam<BadLayout> {};

// The bad layout comes second, after a sound one: it is reported, never skipped.
TEST_P(PuzzleDataRejects, NamingTheFileTheLayoutAndTheFault) {
    const BadLayout& bad = GetParam();
    std::string message =
        DataErrorOf([&] { PuzzleData::FromJson(Layouts({{3, kFrame}, {bad.matrixCount, bad.rows}}), "p.json"); });
    // Indices count from 0, so the second layout is \"layout 1\". Its ID, 8, is not what is
    // reported.
    EXPECT_EQ(message.rfind("p.json: layout 1", 0), 0u) << message;
    EXPECT_NE(message.find(bad.fault), std::string::npos) << message;
}

// Size 3 needs 5 rows of 5 cells. Number cells have even coordinates, and a run has to start and
// end on them: the run of 6 from column 0 ends at column 5, which is odd, and a run along row 1
// has no number cells at all. A run of 3 is too short even between number cells. A lone active
// cell is accepted only where a crossing run covers it.
INSTANTIATE_TEST_SUITE_P(
    Faults, PuzzleDataRejects,
    testing::Values(
        BadLayout{3, {"#####", "#...#", "#...#", "#####"}, "cells must hold 5 rows"},
        BadLayout{3, {"#####", "#...#", "#...#", "#..#", "#####"}, "row 3 has 4 cells instead of 5"},
        BadLayout{3, {"#####", "#...#", "#.x.#", "#...#", "#####"}, "row 2 holds \"x\""},
        BadLayout{0, {}, "layout 1.matrixCount: must be from 1 to 13"},
        // a run of three, four or two active cells is no equation
        BadLayout{3, {"###..", ".....", ".....", ".....", "....."}, "run of 3 active cells in row 0 from column 0 is no equation"},
        BadLayout{3, {"#####", "#...#", "#...#", "#...#", "####."}, "run of 4 active cells in row 4 from column 0 does not start"},
        BadLayout{3, {"#####", "#...#", "#...#", "#...#", "###.#"}, "run of 3 active cells in row 4"},
        BadLayout{4, {"######.", "#......", "#......", "#......", "#......", "#......", "#......"},
                  "run of 6 active cells in row 0 from column 0 does not start and end on number cells"},
        // runs along odd rows or columns hold no numbers
        BadLayout{3, {"#####", "#####", "#...#", "#...#", "#####"}, "run of 5 active cells in row 1 from column 0 does not start"},
        BadLayout{3, {".#.#.", ".#.#.", ".#.#.", ".#.#.", ".#.#."}, "column 1 from row 0 does not start"},
        // cells the fill would never reach
        BadLayout{3, {"#####", "#...#", "#.#.#", "#...#", "#####"}, "the active cell at row 2, column 2 lies in no equation"},
        BadLayout{3, {"#####", ".....", ".....", ".....", "....#"}, "the active cell at row 4, column 4 lies in no equation"},
        BadLayout{3, {".....", ".....", "..#..", ".....", "....."}, "the layout has no equation"}));

// Sizes the generator cannot hold (a side past int, a fraction taken as a whole number) are refused
// before anything is computed from them.
TEST(PuzzleData, AMatrixCountThatIsNoWholeNumberInRangeIsRejected) {
    // The type of the JSON value counts, not just its worth: 3.0 is refused like 3.5, and so is
    // the string \"3\". Of the whole numbers, 2147483647 would give a side of 4294967293, beyond a
    // 32-bit int, so the range has to be checked before the side is computed.
    const std::pair<nlohmann::json, const char*> cases[] = {
        {3.5, "must be a 32-bit whole number"},      {1e10, "must be a 32-bit whole number"},
        {3.0, "must be a 32-bit whole number"},      {"3", "must be a 32-bit whole number"},
        {1073741824, "must be from 1 to 13"},        {2147483647, "must be from 1 to 13"},
        {14, "must be from 1 to 13"},                {-1, "must be from 1 to 13"},
    };
    for (const auto& [count, fault] : cases) {
        nlohmann::json root = Layouts({{3, kFrame}, {3, kFrame}});
        // Replaces the count of the second layout only. Its rows still fit size 3, so nothing but
        // the count can be at fault.
        root["puzzles"][1]["matrixCount"] = count;
        std::string message = DataErrorOf([&] { PuzzleData::FromJson(root, "p.json"); });
        EXPECT_EQ(message.rfind(std::string("p.json: layout 1.matrixCount: ") + fault, 0), 0u) << count << ": " << message;
    }
    // The largest size allowed, 13, with 25 cells a side. Emptying the cells with two odd
    // coordinates leaves full runs along the even rows and columns, and no run along the odd ones.
    std::vector<std::string> largest(25, std::string(25, '#'));
    for (size_t x = 1; x < 25; x += 2)
        for (size_t y = 1; y < 25; y += 2) largest[x][y] = '.';
    // 25 * 25 = 625 cells, the empty ones included.
    EXPECT_EQ(PuzzleData::FromJson(Layouts({{13, largest}}), "p.json").puzzles[0].cells.size(), 625u);
}

// In turn: a list without layouts, a layout without its matrixCount, and a root that is an array
// instead of an object.
TEST(PuzzleData, AnEmptyListAndAMissingMemberAreRejected) {
    EXPECT_THROW(PuzzleData::FromJson(nlohmann::json::parse(R"({"puzzles": []})"), "p.json"), DataError);
    EXPECT_THROW(PuzzleData::FromJson(nlohmann::json::parse(R"({"puzzles": [{"ID": 1, "cells": []}]})"), "p.json"), DataError);
    EXPECT_THROW(PuzzleData::FromJson(nlohmann::json::parse(R"([1, 2])"), "p.json"), DataError);
}

TEST(PuzzleData, BadJsonIsReportedWithTheFileName) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "equagrid-puzzle-data-test";
    std::filesystem::create_directories(dir / "data");
    {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before Load opens it.
        std::ofstream(dir / "data" / "puzzles.json") << "{\"puzzles\": [";
    }
    std::string message = DataErrorOf([&] { PuzzleData::Load(dir); });
    EXPECT_NE(message.find("puzzles.json: not valid JSON"), std::string::npos) << message;
    std::filesystem::remove_all(dir);
}

}  // namespace
