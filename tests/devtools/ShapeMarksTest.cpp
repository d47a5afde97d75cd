/*
 * Checks which places of a square lattice ShapeMarks finds usable when only some of them are
 * active. Fitting turns a set of positions into the flat mask, calls ShapeMarks and turns the
 * marks back into a set, so that a case only has to compare two sets. A second test covers the
 * empty lattice and the JSON text of a mask.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "devtools/ShapeMarks.h"

namespace {

using Position = std::pair<int, int>;

// The positions marked Predefined on a lattice of `side` whose active places are `active`.
std::set<Position> Fitting(int side, const std::set<Position>& active) {
    std::vector<bool> mask(static_cast<size_t>(side) * side);
    // The index runs along y first: with a side of 9, (2, 4) is 2 * 9 + 4 = 22. Positions have to
    // lie inside the lattice, because operator[] checks no range.
    for (auto [x, y] : active) mask[x * side + y] = true;
    std::vector<Cell::State> marks = ShapeMarks(side, mask);
    std::set<Position> fitting;
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y) {
            Cell::State state = marks[x * side + y];
            EXPECT_TRUE(state == Cell::State::Predefined || state == Cell::State::GuessedWrong);
            if (state == Cell::State::Predefined) fitting.insert({x, y});
        }
    return fitting;
}

// Both ends are included, so Row(2, 2, 6) holds five positions.
std::set<Position> Row(int x, int from, int to) {
    std::set<Position> row;
    for (int y = from; y <= to; ++y) row.insert({x, y});
    return row;
}

}  // namespace

TEST(ShapeMarks, ARunOfFiveFitsWhereItLiesAndNothingAroundItDoes) {
    struct Case {
        const char* what;
        std::set<Position> active, fitting;
    };
    const std::set<Position> five = Row(2, 2, 6);
    std::set<Position> cross = five;
    // (2, 4) is already in the set, so the cross has nine positions, not ten.
    for (int x = 0; x <= 4; ++x) cross.insert({x, 4});
    for (const Case& c : {
             Case{"a run of five away from the edges", five, five},
             // Its operator place has no number beyond the next one.
             Case{"a run of three", Row(2, 2, 4), {{2, 2}, {2, 4}}},
             Case{"a lone cell", {{2, 2}}, {}},
             Case{"two runs of five crossing", cross, cross},
             Case{"nothing", {}, {}},
         })
        EXPECT_EQ(Fitting(9, c.active), c.fitting) << c.what;
}

TEST(ShapeMarks, AnEmptyLatticeHasNoMarksAndTheMaskIsCompactJson) {
    EXPECT_TRUE(ShapeMarks(0, {}).empty());
    EXPECT_EQ(CellMaskJson({true, false, true}), "[true,false,true]");
    EXPECT_EQ(CellMaskJson({}), "[]");
}
