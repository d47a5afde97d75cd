/*
 * Checks the loaders for achievements and yearly trophies, first on small JSON texts and then on
 * the shipped files. Refused input is compared by its full error text, which names the file, the
 * entry and the field. The lookups are tested on accepted data: achievements by ID, trophies by
 * year with 2024 as the fallback. The last test joins the shipped achievements to the string table
 * through keys made from their IDs.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Assets.h"
#include "engine/Localization.h"
#include "engine/LocalizationTable.h"
#include "progression/AchievementsData.h"
#include "progression/YearsTrophiesData.h"
#include "support/DataErrorOf.h"

namespace {

// Builds a JSON array of twelve numbered names: Twelve("t") gives ["t1", "t2", ... "t12"]. The
// separator goes before each name except the first.
std::string Twelve(const char* stem) {
    std::string list;
    for (int m = 1; m <= 12; ++m) list += std::string(m > 1 ? ", " : "") + "\"" + stem + std::to_string(m) + "\"";
    return "[" + list + "]";
}

}  // namespace

TEST(AchievementsData, TheLoaderRefusesBadEntriesNamingFileAndEntry) {
    struct Case {
        std::string json;
        std::string error;
    };
    // One valid entry, listed twice in the first case; the error must name index 1, the
    // repetition, and not index 0.
    const std::string won = R"({"ID": "A", "type": "GamesWon", "value": 1, "icon": "medal_won_bronze", "color": "#C8804A"})";
    // Each case breaks one rule, so the expected message does not depend on the order of the
    // checks. The last one is valid: a threshold of 0 and a colour with an alpha part are allowed,
    // and DataErrorOf then returns "accepted".
    const Case cases[] = {
        {R"({"achievements": [)" + won + ", " + won + "]}", R"(a.json: achievements[1].ID: "A" is listed twice)"},
        {R"({"achievements": [{"ID": "A", "type": "Logins", "value": 1, "icon": "x", "color": "#FFFFFF"}]})",
         R"(a.json: achievements[0].type: "Logins" names no member)"},
        {R"({"achievements": [{"ID": "A", "type": "DaysInRow", "value": -1, "icon": "x", "color": "#FFFFFF"}]})",
         "a.json: achievements[0].value: a threshold must not be negative"},
        {R"({"achievements": [{"ID": "A", "type": "DaysInRow", "value": 1, "color": "#FFFFFF"}]})",
         "a.json: achievements[0].icon: is missing"},
        {R"({"achievements": [{"ID": "", "type": "DaysInRow", "value": 1, "icon": "x", "color": "#FFFFFF"}]})",
         "a.json: achievements[0].ID: must be a non-empty text"},
        {R"({"medals": []})", R"(a.json: the root object has no array "achievements")"},
        {R"({"achievements": [{"ID": "A", "type": "OverallGames", "value": 0, "icon": "x", "color": "#FFFFFF80"}]})", "accepted"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataErrorOf([&] { AchievementsData::FromJson(nlohmann::json::parse(c.json), "a.json"); }), c.error) << c.json;
}

TEST(AchievementsData, EntriesKeepTheirFileOrderAndAreFoundById) {
    AchievementsData data = AchievementsData::FromJson(nlohmann::json::parse(R"({"achievements": [
        {"ID": "B", "type": "DaysInRow", "value": 3, "icon": "b", "color": "#102030"},
        {"ID": "A", "type": "GamesWon", "value": 0, "icon": "a", "color": "#FFFFFF80"}]})"), "a.json");
    ASSERT_EQ(data.achievements.size(), 2u);
    // B comes before A in the file and must stay there; sorting by ID would swap them.
    EXPECT_EQ(data.achievements[0].ID, "B");
    ASSERT_NE(data.Find("A"), nullptr);
    EXPECT_EQ(*data.Find("A"), (AchievementEntry{"A", AchievementType::GamesWon, 0, "a", engine::Color::Hex("#FFFFFF80")}));
    // An unknown ID gives null, so callers have to test the result.
    EXPECT_EQ(data.Find("C"), nullptr);
}

TEST(YearsTrophiesData, TheLoaderRefusesAMissingDefaultYearOrAYearWithoutTwelvePictures) {
    struct Case {
        std::string json;
        std::string error;
    };
    const std::string eleven = R"(["1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"])";
    // A list with only 2025 and an empty list fail alike, for lack of 2024. A text in place of the
    // array gets the same message as an array of eleven. In the fifth case the number 4 stands at
    // index 3, and the error counts from zero.
    const Case cases[] = {
        {R"({"yearTrophiesList": [{"year": 2025, "trophies": )" + Twelve("t") + "}]}",
         "t.json: yearTrophiesList: no set for 2024, which every other year falls back to"},
        {R"({"yearTrophiesList": []})", "t.json: yearTrophiesList: no set for 2024, which every other year falls back to"},
        {R"({"yearTrophiesList": [{"year": 2024, "trophies": )" + eleven + "}]}",
         "t.json: yearTrophiesList[0].trophies: must list exactly 12 pictures, January first"},
        {R"({"yearTrophiesList": [{"year": 2024, "trophies": )" + Twelve("t") + R"(}, {"year": 2025, "trophies": "t"}]})",
         "t.json: yearTrophiesList[1].trophies: must list exactly 12 pictures, January first"},
        {R"({"yearTrophiesList": [{"year": 2024, "trophies": ["1", "2", "3", 4, "5", "6", "7", "8", "9", "10", "11", "12"]}]})",
         "t.json: yearTrophiesList[0].trophies[3]: must be a non-empty sprite id"},
        {R"({"yearTrophiesList": [{"trophies": )" + Twelve("t") + "}]}", "t.json: yearTrophiesList[0].year: is missing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataErrorOf([&] { YearsTrophiesData::FromJson(nlohmann::json::parse(c.json), "t.json"); }), c.error) << c.json;
}

TEST(YearsTrophiesData, AYearWithoutItsOwnSetShowsThe2024Pictures) {
    // 2025 is listed twice, with 2024 between the two sets, so the lookup must neither take the
    // last match nor expect the default year first.
    YearsTrophiesData data = YearsTrophiesData::FromJson(
        nlohmann::json::parse(R"({"yearTrophiesList": [{"year": 2025, "trophies": )" + Twelve("a") + R"(}, {"year": 2024, "trophies": )" +
                              Twelve("d") + R"(}, {"year": 2025, "trophies": )" + Twelve("b") + "}]}"),
        "t.json");
    struct Case {
        int year;
        const char* january;
    };
    // 2025 takes "a1" from the earlier of its two sets. 2026 and 2023 have none, so a later and an
    // earlier year both fall back to "d1".
    for (const Case c : {Case{2025, "a1"}, Case{2024, "d1"}, Case{2026, "d1"}, Case{2023, "d1"}}) {
        const std::vector<std::string>& pictures = data.GetCurrentYearTrophiesOrDefault(c.year);
        ASSERT_EQ(pictures.size(), 12u) << c.year;
        EXPECT_EQ(pictures.front(), c.january) << c.year;
        // The first letter of the January name plus "12" gives the December name: "a1" becomes
        // "a12".
        EXPECT_EQ(pictures.back(), std::string(c.january).substr(0, 1) + "12") << c.year;
    }
    // Data that never went through the loader may lack 2024; the result is then an empty list, so
    // callers cannot count on twelve pictures there.
    EXPECT_TRUE(YearsTrophiesData{}.GetCurrentYearTrophiesOrDefault(2024).empty());
}

TEST(AchievementsData, TheShippedAchievementsCoverEveryCounterWithTheirTextsInEveryLanguage) {
    const AchievementsData shipped = AchievementsData::Load(Assets::Folder());
    const engine::StringTable table = engine::StringTable::Load(Assets::Folder() / "strings" / "GoogleTable.csv");
    // Indexed by the enum's value, so the size has to match the members of AchievementType, whose
    // values must run from 0 to 2.
    int perCounter[3] = {};
    for (const AchievementEntry& entry : shipped.achievements) {
        ++perCounter[static_cast<int>(entry.type)];
        // The text keys are derived from the ID: an entry "A" needs "A_Title" and "A_Description".
        // Renaming an ID in the data means renaming both rows of the table.
        for (const std::string& key : {entry.ID + "_Title", entry.ID + "_Description"})
            for (const engine::Locale& locale : engine::DefaultLocales())
                EXPECT_NE(table.Find(key, locale.code), nullptr) << key << " has no " << locale.code << " text";
    }
    // At least three achievements for each counter; the total of 12 asks for more than the 3 * 3 =
    // 9 this alone would give.
    for (int count : perCounter) EXPECT_GE(count, 3);
    EXPECT_GE(shipped.achievements.size(), 12u);
}
