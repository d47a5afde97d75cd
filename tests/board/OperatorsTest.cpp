/*
 * Checks how the operator table turns a roll into an operator and how it refuses bad tables. Rolls
 * run from 0 up to, but not including, RollLimit, and Choose returns the operator of the allowed
 * row whose range holds the roll. The rejection cases feed JSON text to FromJson and look for the
 * file name and the fault in the error message.
 */
#include <gtest/gtest.h>

#include <map>

#include "BoardTestSupport.h"
#include "core/DataError.h"
#include "board/Operators.h"

namespace {

TEST(OperatorTable, TheShippedTableGivesEachOperatorItsShareOfTheRolls) {
    OperatorTable table = OperatorTable::Load(kAssets);
    ASSERT_EQ(table.RollLimit(), 99);  // the last row's upper bound, 99, is never rolled
    std::map<std::string, int> shares;
    // Goes through the rolls 0 to 98 and counts each operator. The shares add up to 10 + 10 + 40 +
    // 39 = 99, and \"-\" has 39 because 99 itself is left out.
    for (int roll = 0; roll < table.RollLimit(); ++roll) ++shares[table.Choose(roll)];
    EXPECT_EQ(shares, (std::map<std::string, int>{{":", 10}, {"*", 10}, {"+", 40}, {"-", 39}}));
}

TEST(OperatorTable, RowsThatAreNotAllowedTakeNoRolls) {
    // The barred row covers 0 to 49 and overlaps both others, yet roll 0 gives \"+\" and the limit
    // is 30, the upper bound of the last allowed row.
    OperatorTable table({{false, {0, 49}, "*"}, {true, {0, 20}, "+"}, {true, {21, 30}, "-"}});
    EXPECT_EQ(table.RollLimit(), 30);
    EXPECT_EQ(table.Choose(0), "+");
    // Bounds belong to their row, so 21 is the first roll of \"-\".
    EXPECT_EQ(table.Choose(21), "-");
}

struct BadTable {
    const char* json;
    // A part of the expected message, not the whole of it.
    const char* fault;
};

void PrintTo(const BadTable& t, std::ostream* os) { *os << t.fault; }

class OperatorTableRejects : public testing::TestWithParam<BadTable> {};

TEST_P(OperatorTableRejects, NamingTheFileTheRowAndTheFault) {
    std::string message = DataErrorOf([] { OperatorTable::FromJson(nlohmann::json::parse(GetParam().json), "ops.json"); });
    // rfind with position 0 tests only the start of the string, so the message has to begin with
    // the file name.
    EXPECT_EQ(message.rfind("ops.json", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().fault), std::string::npos) << message;
}

// Each table has one fault. Ranges 0 to 9 and 12 to 20 leave a gap whose first roll, 10, is the
// one reported. A table with no rows and one whose rows are all barred give the same message.
INSTANTIATE_TEST_SUITE_P(
    Faults, OperatorTableRejects,
    testing::Values(
        BadTable{R"({"operators": [{"operatorChar": "+", "isAllowed": false, "chance": {"x": 0, "y": 9}}]})", "no row is allowed"},
        BadTable{R"({"operators": []})", "no row is allowed"},
        BadTable{R"({"operators": [{"operatorChar": "+", "isAllowed": true, "chance": {"x": 0, "y": 9}},
                                   {"operatorChar": "-", "isAllowed": true, "chance": {"x": 12, "y": 20}}]})",
                 "the roll 10 lies outside every allowed row"},
        BadTable{R"({"operators": [{"operatorChar": "+", "isAllowed": true, "chance": {"x": 0, "y": 9}},
                                   {"operatorChar": "^", "isAllowed": true, "chance": {"x": 10, "y": 20}}]})",
                 "row 1: unknown operator character \"^\""},
        BadTable{R"({"operators": [{"operatorChar": "+", "isAllowed": true, "chance": {"x": 9, "y": 2}}]})", "row 0: chance.x 9 is above"},
        BadTable{R"({"operators": [{"operatorChar": "+", "isAllowed": true, "chance": {"x": 0, "y": 0.5}}]})", "row 0: the last allowed row's chance.y"},
        BadTable{R"({"operators": [{"operatorChar": "+", "chance": {"x": 0, "y": 9}}]})", "row 0"},
        BadTable{R"({"rows": []})", "no array \"operators\""}));

// Load adds data/operators.json to the directory it is given, and the message carries the full
// path.
TEST(OperatorTable, AMissingFileIsNamed) {
    std::string message = DataErrorOf([] { OperatorTable::Load("/nonexistent-assets"); });
    EXPECT_NE(message.find("/nonexistent-assets/data/operators.json: the file cannot be opened"), std::string::npos)
        << message;
}

}  // namespace
