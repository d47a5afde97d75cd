/*
 * Checks how difficulty entries are read, named and rejected, on the shipped table and on small
 * JSON texts. The faulty tables are parameters of a single test, each pairing a list of entries
 * with a part of the error message it must cause.
 */
#include <gtest/gtest.h>

#include "core/Assets.h"
#include "core/DifficultySettings.h"
#include "support/DataErrorOf.h"

namespace {

TEST(DifficultySettings, TheShippedEntriesHideMoreOnEveryHarderDifficulty) {
    std::vector<DifficultySettings> all = LoadDifficulties(Assets::Folder());
    ASSERT_EQ(all.size(), 4u);
    for (size_t i = 0; i < all.size(); ++i) {
        // The position in the table equals the enum value, so the comparison with the entry before
        // really compares neighbouring difficulties.
        EXPECT_EQ(all[i].difficulty, static_cast<Difficulty>(i));
        if (i > 0) {
            EXPECT_GT(all[i].percentToHide, all[i - 1].percentToHide);
        }
    }
}

// The shown names differ from the enum names in two places: Normal is "Medium" and Insane is
// "Expert". ParseDifficulty takes enum names or numbers, which is why it refuses "Expert".
TEST(DifficultySettings, EachDifficultyHasTheKeyOfItsShownName) {
    EXPECT_STREQ(DifficultyKey(Difficulty::Easy), "Easy");
    EXPECT_STREQ(DifficultyKey(Difficulty::Normal), "Medium");
    EXPECT_STREQ(DifficultyKey(Difficulty::Hard), "Hard");
    EXPECT_STREQ(DifficultyKey(Difficulty::Insane), "Expert");
    EXPECT_THROW(DifficultyKey(static_cast<Difficulty>(4)), std::out_of_range);
    EXPECT_THROW(DifficultyKey(static_cast<Difficulty>(-1)), std::out_of_range);
}

TEST(DifficultySettings, NamesAndNumbersBothNameADifficulty) {
    EXPECT_EQ(ParseDifficulty("Insane"), Difficulty::Insane);
    EXPECT_EQ(ParseDifficulty("1"), Difficulty::Normal);
    EXPECT_FALSE(ParseDifficulty("Expert").has_value());
    // Entries keep the order of the text, so the 3 listed first becomes element 0. Both limits, 0
    // and 100, are accepted, and valueCap may be left out.
    auto all = DifficultiesFromJson(nlohmann::json::parse(R"({"difficulties": [
        {"difficulty": 3, "percentToHide": 100}, {"difficulty": "Easy", "percentToHide": 0, "valueCap": 5},
        {"difficulty": "Hard", "percentToHide": 50}, {"difficulty": 1, "percentToHide": 40}]})"), "d.json");
    EXPECT_EQ(all[0].difficulty, Difficulty::Insane);
    EXPECT_EQ(all[1].valueCap, 5);
}

struct BadEntry {
    const char* entries;
    const char* fault;
};

// GoogleTest finds this by argument-dependent lookup and shows the fault in place of raw bytes, so
// it must stay in the namespace of BadEntry.
void PrintTo(const BadEntry& e, std::ostream* os) { *os << e.fault; }

class DifficultiesReject : public testing::TestWithParam<BadEntry> {};

TEST_P(DifficultiesReject, NamingTheFileTheEntryAndTheFault) {
    std::string json = std::string(R"({"difficulties": [)") + GetParam().entries + "]}";
    std::string message = DataErrorOf([&] { DifficultiesFromJson(nlohmann::json::parse(json), "d.json"); });
    EXPECT_NE(message.find(GetParam().fault), std::string::npos) << message;
}

// Three valid entries that complete a table once Easy is added, so the entry put before them is
// the only fault. It is a macro because adjacent string literals join at compile time. With a
// Normal in front, the Normal in here is the second one, and the error names entry 1.
#define OTHERS R"({"difficulty": "Normal", "percentToHide": 40}, {"difficulty": "Hard", "percentToHide": 50}, {"difficulty": "Insane", "percentToHide": 60})"

INSTANTIATE_TEST_SUITE_P(
    Faults, DifficultiesReject,
    testing::Values(BadEntry{R"({"difficulty": "Easy", "percentToHide": 101}, )" OTHERS, "d.json: entry 0: percentToHide 101 lies outside 0..100"},
                    BadEntry{R"({"difficulty": "Easy", "percentToHide": -1}, )" OTHERS, "entry 0: percentToHide -1"},
                    BadEntry{R"({"difficulty": "Expert", "percentToHide": 10}, )" OTHERS, "entry 0: unknown difficulty \"Expert\""},
                    BadEntry{R"({"difficulty": "Normal", "percentToHide": 10}, )" OTHERS, "entry 1: a second entry for Normal"},
                    BadEntry{OTHERS, "d.json: no entry for Easy"},
                    BadEntry{R"({"difficulty": "Easy"}, )" OTHERS, "entry 0"}));

}  // namespace
