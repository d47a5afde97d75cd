/*
 * Tests how the player's record is written as JSON and read back. Two fixed texts, one for a new
 * record and one for a filled one, pin down the member names, their order and the form of each
 * value. A table of damaged inputs then shows what reading keeps, what it drops and which warnings
 * it logs. Further tests cover date-times across time zones, the limit on warnings, the logging
 * stage setter and the random codes of the profile panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/PlayerData.h"
#include "core/ProfilePanel.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "support/LogCapture.h"
#include "support/ScopedTimeZone.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::Json;

namespace {

// The empty statistics of one difficulty, put into the expected texts wherever a difficulty has no
// games.
const std::string ZeroStatistics = R"({"gamesStarted":0,"gamesWon":0,"isBestTimeSet":false,"bestTime":0,"totalTime":0})";

// Compared as a whole string, so a renamed, added or reordered member fails the test. Optional
// values are written as null, while the ad timers hold the earliest date, written without an
// offset.
const std::string NewRecordText =
    R"({"currency":{"Coins":0,"Hints":0},"language":null,"region":null,"playerName":null,)"
    R"("notificationPermission":0,"isPlayerNameGenerated":true,"isShowOnboarding":true,"isFirstGame":false,)"
    R"("isSound":true,"isTimer":true,"isLargeFont":false,"isSlashDivisionSign":false,"isHaptic":true,"isFlash":true,)"
    R"("isPlayerRatedGood":false,"isFirstLaunchMetrics":true,"endlessMaxScore":0,"quizMaxScore":0,)"
    R"("currentGame":null,"currentEndlessGame":null,"lastLoginDate":null,"nextFreeSpinTime":null,"nextAdSpinTime":null,)"
    R"("currencyAdRewardTimer":{"Coins":{"dateTime":"0001-01-01T00:00:00"},"Hints":{"dateTime":"0001-01-01T00:00:00"}},)"
    R"("allStatistics":{"Easy":)" + ZeroStatistics + R"(,"Normal":)" + ZeroStatistics + R"(,"Hard":)" + ZeroStatistics +
    R"(,"Insane":)" + ZeroStatistics + R"(},)"
    R"("monthDailyGames":{"year":0,"month":0,"isEarned":false,"completedDailys":[]},)"
    R"("allTrophies":[],"achievements":{},"achievementsProgress":{}})";

// Every member away from its default; date-times in the +03:00 zone.
PlayerData FullRecord() {
    PlayerData r;
    r.currency[Currency::Coins] = 120;
    r.currency[Currency::Hints] = 3;
    r.language = "Русский";
    r.region = "Germany";
    r.playerName = "Al \"Q\"\xE2\x80\xA8";
    r.notificationPermission = NotificationPermissionGranted::DontAsk;
    r.isPlayerNameGenerated = false;
    r.isShowOnboarding = false;
    r.isFirstGame = true;
    r.isSound = false;
    r.isTimer = false;
    r.isLargeFont = true;
    r.isSlashDivisionSign = true;
    r.isHaptic = false;
    r.isFlash = false;
    r.isPlayerRatedGood = true;
    r.isFirstLaunchMetrics = false;
    r.endlessMaxScore = 1500;
    r.quizMaxScore = 42;
    r.currentGame = std::make_shared<PlayerData::CurrentGame>();
    r.currentGame->mapSeed = 123456;
    r.currentGame->generationSeed = -99;
    r.currentGame->mapIndex = 7;
    r.currentGame->time = 300;
    r.currentGame->dailyRepeatCount = 1;
    r.currentGame->difficulty = Difficulty::Hard;
    r.currentGame->placedCells = {{1, 0.0f, 2.0f}, {2, 12.0f, 0.5f}};
    r.currentGame->gameType = GameType::Daily;
    r.currentEndlessGame = std::make_shared<PlayerData::CurrentGame>();
    r.currentEndlessGame->gameType = GameType::Endless;
    r.currentEndlessGame->score = 700;
    r.currentEndlessGame->hearts = 2;
    r.currentEndlessGame->isNextStage = true;
    // Set through a function, because the stage logs each change.
    r.currentEndlessGame->stage(4);
    r.lastLoginDate = DateTime(2024, 3, 5, 0, 0, 0, DateTimeKind::Local);
    // A tick is 100 nanoseconds, so 5000000 ticks add half a second, and the text ends in 12.5.
    // The UTC kind is what gives it a Z in place of an offset.
    r.nextFreeSpinTime = DateTime(DateTime(2024, 3, 5, 10, 11, 12).Ticks() + 5000000, DateTimeKind::Utc);
    // Only the coins timer is set; the hints timer keeps the earliest date in the expected text.
    r.currencyAdRewardTimer[Currency::Coins] = DateTime(2024, 3, 5, 12, 0, 0, DateTimeKind::Local);
    // In the order of the text: games started, games won, whether a best time is set, the best
    // time and the total time.
    r.allStatistics[Difficulty::Hard] = {5, 3, true, 95, 600};
    r.monthDailyGames = {2024, 3, false, {1, 2, 5}};
    r.allTrophies = {{2024, 1}, {2024, 2}};
    r.achievements["games_won_10"] = DateTime(2024, 3, 1, 9, 30, 0, DateTimeKind::Local);
    // Asking for an entry creates it, so only these two types appear in the text, whereas the
    // currency and statistics tables list each of their keys.
    r.achievementsProgress[AchievementType::DaysInRow].currentValue = 3;
    r.achievementsProgress[AchievementType::GamesWon].currentValue = 10;
    return r;
}

// Enum members are written as numbers, such as 2 for Hard and 3 for DontAsk, but enum keys of a
// table as names. The offsets of +03:00 hold only in the time zone set by the test that uses this
// text.
const std::string FullRecordText =
    R"({"currency":{"Coins":120,"Hints":3},"language":"Русский","region":"Germany","playerName":"Al \"Q\"\u2028",)"
    R"("notificationPermission":3,"isPlayerNameGenerated":false,"isShowOnboarding":false,"isFirstGame":true,)"
    R"("isSound":false,"isTimer":false,"isLargeFont":true,"isSlashDivisionSign":true,"isHaptic":false,"isFlash":false,)"
    R"("isPlayerRatedGood":true,"isFirstLaunchMetrics":false,"endlessMaxScore":1500,"quizMaxScore":42,)"
    R"("currentGame":{"mapSeed":123456,"generationSeed":-99,"mapIndex":7,"time":300,"dailyRepeatCount":1,"difficulty":2,)"
    R"("placedCells":[{"orderID":1,"x":0.0,"y":2.0},{"orderID":2,"x":12.0,"y":0.5}],"isGameEnded":false,"gameType":3,)"
    R"("score":0,"hearts":0,"isNextStage":false,"stage":0},)"
    R"("currentEndlessGame":{"mapSeed":0,"generationSeed":0,"mapIndex":0,"time":0,"dailyRepeatCount":0,"difficulty":0,)"
    R"("placedCells":[],"isGameEnded":false,"gameType":6,"score":700,"hearts":2,"isNextStage":true,"stage":4},)"
    R"("lastLoginDate":{"dateTime":"2024-03-05T00:00:00+03:00"},"nextFreeSpinTime":{"dateTime":"2024-03-05T10:11:12.5Z"},)"
    R"("nextAdSpinTime":null,)"
    R"("currencyAdRewardTimer":{"Coins":{"dateTime":"2024-03-05T12:00:00+03:00"},"Hints":{"dateTime":"0001-01-01T00:00:00"}},)"
    R"("allStatistics":{"Easy":)" + ZeroStatistics + R"(,"Normal":)" + ZeroStatistics +
    R"(,"Hard":{"gamesStarted":5,"gamesWon":3,"isBestTimeSet":true,"bestTime":95,"totalTime":600},"Insane":)" +
    ZeroStatistics + R"(},)"
    R"("monthDailyGames":{"year":2024,"month":3,"isEarned":false,"completedDailys":[1,2,5]},)"
    R"("allTrophies":[{"year":2024,"month":1},{"year":2024,"month":2}],)"
    R"("achievements":{"games_won_10":{"dateTime":"2024-03-01T09:30:00+03:00"}},)"
    R"("achievementsProgress":{"DaysInRow":{"currentValue":3},"GamesWon":{"currentValue":10}}})";

Json Parse(const std::string& text) {
    std::string error;
    auto json = engine::JsonParse(text, error);
    // A parse error fails the test without ending it; the caller goes on with an empty object.
    EXPECT_TRUE(json) << error;
    return json.value_or(Json::object());
}

// Reads a default record with `patch` merged over it, as the load does.
PlayerData ReadPatched(const std::string& patch) {
    // Starting from a complete default record means that a patch needs only the members under
    // test, and all the others keep their default values.
    Json merged = PlayerData().ToJson();
    engine::JsonMerge(merged, Parse(patch));
    return PlayerData::FromJson(merged);
}

}  // namespace

TEST(PlayerData, NewRecordWritesTheDocumentedText) { EXPECT_EQ(PlayerData().ToJsonText(), NewRecordText); }

TEST(PlayerData, FullRecordWritesEveryMemberInOrderAndReadsBackUnchanged) {
    // The sign in this notation is reversed: "UTC-3" lies three hours ahead of UTC. It must be in
    // force both while writing and while reading, as local times take their offset from it.
    ScopedTimeZone zone("UTC-3");
    const PlayerData record = FullRecord();
    EXPECT_EQ(record.ToJsonText(), FullRecordText);

    const PlayerData back = PlayerData::FromJson(Parse(FullRecordText));
    // Writing the record again compares each member at once, including those without a check of
    // their own below.
    EXPECT_EQ(back.ToJsonText(), FullRecordText);
    // The offset in the text matches the zone, so the value comes back as local time, while a Z
    // comes back as UTC.
    EXPECT_EQ(back.lastLoginDate->dateTime.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.nextFreeSpinTime->dateTime.Kind(), DateTimeKind::Utc);
    // The pointers are followed to compare the games themselves; two separate records cannot share
    // the same address.
    EXPECT_EQ(*back.currentGame, *record.currentGame);
    EXPECT_EQ(back.currentEndlessGame->stage(), 4);
    EXPECT_EQ(back.allTrophies, record.allTrophies);
    EXPECT_EQ(back.achievementsProgress, record.achievementsProgress);
}

// A day saved at midnight in Tokyo is an instant of the day before in Los Angeles, but still reads
// as the day it was written; a value set in memory reads as itself.
TEST(PlayerData, SavedDateTimesKeepTheWallClockTheyWereWrittenWith) {
    // Eight hours behind UTC, or seven in summer time, which starts on the second Sunday of March.
    // In 2025 that is the 9th, the very day this test lands on.
    ScopedTimeZone zone("PST8PDT,M3.2.0,M11.1.0");
    const PlayerData back = PlayerData::FromJson(Parse(R"({"lastLoginDate":{"dateTime":"2025-03-10T00:00:00+09:00"}})"));
    ASSERT_TRUE(back.lastLoginDate);
    // Midnight of the 10th at +09:00 is 15:00 UTC on the 9th, and so 08:00 on the 9th at -07:00.
    EXPECT_EQ(back.lastLoginDate->dateTime.Day(), 9);
    // AsWritten gives the day the player saw when the value was saved, whatever zone the device is
    // in now.
    EXPECT_EQ(back.lastLoginDate->AsWritten().Ticks(), DateTime(2025, 3, 10).Ticks());
    // Saving again writes the same instant with the current zone's offset, so the original wall
    // clock is not carried into the new text.
    EXPECT_EQ(back.ToJsonText().find(R"("lastLoginDate":{"dateTime":"2025-03-09T08:00:00-07:00"})") != std::string::npos, true);
    // No text was read here, so there is no other wall clock to go back to.
    const SerializableDateTime set = DateTime(2025, 3, 11, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(set.AsWritten().Ticks(), DateTime(2025, 3, 11).Ticks());
}

// Each value left behind is one warning naming it by its path; "kept" keeps the default, "out"
// leaves out a list item or a dictionary entry.
TEST(PlayerData, ReadingKeepsDefaultsForValuesTheTypeCannotHoldAndNamesEach) {
    struct Case {
        const char* patch;
        const char* resaved;  // a part of the text the record writes after reading
        // The beginnings of the expected warnings, in the order they are logged. That order can
        // differ from the patch: Hard is reported before Legendary, although the patch names
        // Legendary first.
        std::vector<std::string> warned;
    };
    // A named member always has a default to fall back on, but a list item does not. So
    // [3,"x",5,4294967296,null] reads as [3,5], with warnings for the positions 1, 3 and 4 of the
    // saved list.
    const std::string kept = "Kept the default of ", out = "Left out ";
    // Numbers must fit a 32-bit integer exactly. Both limits are accepted, and one below the lower
    // limit is refused. 4294967296 is 2 to the power of 32 and would turn into 0 if it were cut
    // down, so the warning is what shows the refusal. 7.0 is a whole number and passes, 7.5 does
    // not. Enums are read from a number or a name, but only if the value exists. A damaged member
    // inside an object costs only itself: the rest of that game or statistic is kept. Missing and
    // unknown members give no warning, unlike unknown keys of the enum tables.
    const Case cases[] = {
        {R"({"endlessMaxScore":"5"})", R"("endlessMaxScore":0,)", {kept + "endlessMaxScore: the saved value \"5\" cannot be read"}},
        {R"({"endlessMaxScore":4294967296})", R"("endlessMaxScore":0,)", {kept + "endlessMaxScore:"}},
        {R"({"endlessMaxScore":-2147483649})", R"("endlessMaxScore":0,)", {kept + "endlessMaxScore:"}},
        {R"({"endlessMaxScore":18446744073709551615})", R"("endlessMaxScore":0,)", {kept + "endlessMaxScore:"}},
        {R"({"endlessMaxScore":2147483647})", R"("endlessMaxScore":2147483647,)", {}},
        {R"({"endlessMaxScore":-2147483648})", R"("endlessMaxScore":-2147483648,)", {}},
        {R"({"endlessMaxScore":7.0})", R"("endlessMaxScore":7,)", {}},
        {R"({"endlessMaxScore":7.5})", R"("endlessMaxScore":0,)", {kept + "endlessMaxScore:"}},
        {R"({"endlessMaxScore":true})", R"("endlessMaxScore":0,)", {kept + "endlessMaxScore:"}},
        {R"({"notificationPermission":2})", R"("notificationPermission":2,)", {}},
        {R"({"notificationPermission":4})", R"("notificationPermission":0,)", {kept + "notificationPermission:"}},
        {R"({"notificationPermission":-1})", R"("notificationPermission":0,)", {kept + "notificationPermission:"}},
        {R"({"notificationPermission":"DontAsk"})", R"("notificationPermission":3,)", {}},
        {R"({"notificationPermission":"Never"})", R"("notificationPermission":0,)", {kept + "notificationPermission:"}},
        {R"({"isSound":0})", R"("isSound":true,)", {kept + "isSound:"}},
        {R"({"isSound":false})", R"("isSound":false,)", {}},
        {R"({"playerName":5})", R"("playerName":null,)", {kept + "playerName:"}},
        {R"({"playerName":"Bob"})", R"("playerName":"Bob",)", {}},
        {R"({"currency":{"Gems":3,"Coins":5}})", R"("currency":{"Coins":5,"Hints":0},)",
         {out + "currency.Gems: no such entry"}},
        {R"({"currency":{"Coins":"lots","Hints":2}})", R"("currency":{"Coins":0,"Hints":2},)", {kept + "currency.Coins:"}},
        {R"({"currency":{"Coins":99999999999}})", R"("currency":{"Coins":0,"Hints":0},)",
         {kept + "currency.Coins: the saved value 99999999999 cannot be read"}},
        {R"({"currency":[1,2]})", R"("currency":{"Coins":0,"Hints":0},)", {kept + "currency: the saved value [1,2] cannot be read"}},
        {R"({"allStatistics":{"Legendary":{"gamesWon":9},"Hard":{"gamesWon":"x","gamesStarted":3}}})",
         R"("Hard":{"gamesStarted":3,"gamesWon":0,"isBestTimeSet":false,"bestTime":0,"totalTime":0},"Insane":)",
         {kept + "allStatistics.Hard.gamesWon:", out + "allStatistics.Legendary:"}},
        {R"({"achievementsProgress":{"Bogus":{"currentValue":1},"GamesWon":3,"DaysInRow":{"currentValue":4}}})",
         R"("achievementsProgress":{"DaysInRow":{"currentValue":4}}})", {out + "achievementsProgress.Bogus:", out + "achievementsProgress.GamesWon:"}},
        {R"({"monthDailyGames":{"completedDailys":[3,"x",5,4294967296,null]}})", R"("completedDailys":[3,5]})",
         {out + "monthDailyGames.completedDailys[1]:", out + "monthDailyGames.completedDailys[3]:",
          out + "monthDailyGames.completedDailys[4]:"}},
        {R"({"monthDailyGames":{"month":"May","year":2025}})", R"("monthDailyGames":{"year":2025,"month":0,)",
         {kept + "monthDailyGames.month:"}},
        {R"({"allTrophies":[{"year":2024,"month":5},null,7]})", R"("allTrophies":[{"year":2024,"month":5}],)",
         {out + "allTrophies[1]:", out + "allTrophies[2]:"}},
        {R"({"currentGame":5})", R"("currentGame":null,)", {kept + "currentGame:"}},
        {R"({"currentGame":{"difficulty":7,"gameType":3,"placedCells":[{"orderID":1,"x":"a","y":2},{"x":1e300}]}})",
         R"("difficulty":0,"placedCells":[{"orderID":1,"x":0.0,"y":2.0},{"orderID":0,"x":0.0,"y":0.0}],"isGameEnded":false,"gameType":3,)",
         {kept + "currentGame.difficulty:", kept + "currentGame.placedCells[0].x:", kept + "currentGame.placedCells[1].x:"}},
        {R"({"lastLoginDate":{"dateTime":"bad"}})", R"("lastLoginDate":{"dateTime":"0001-01-01T00:00:00"},)",
         {kept + "lastLoginDate.dateTime:"}},
        {R"({"lastLoginDate":{}})", R"("lastLoginDate":{"dateTime":"0001-01-01T00:00:00"},)", {}},
        {R"({"lastLoginDate":"2024-01-01T00:00:00"})", R"("lastLoginDate":null,)", {kept + "lastLoginDate:"}},
        {R"({"achievements":{"first":{"dateTime":"2024-01-01T00:00:00"},"second":3,"third":null}})",
         R"("achievements":{"first":{"dateTime":"2024-01-01T00:00:00"}},)", {out + "achievements.second:", out + "achievements.third:"}},
        {R"({"unknownMember":{"a":1},"isTimer":false,"currentGame":{"extra":1}})", R"("isTimer":false,)", {}},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that warnings of an earlier case are not counted again.
        LogCapture log;
        const std::string resaved = ReadPatched(c.patch).ToJsonText();
        EXPECT_NE(resaved.find(c.resaved), std::string::npos) << c.patch << "\n  gave " << resaved;
        std::vector<std::string> warnings;
        // Reading can log other lines too, such as a change of stage, so only warnings are
        // collected.
        for (const auto& line : log.Lines())
            if (line.type == engine::LogType::Warning) warnings.push_back(line.message);
        // The counts must agree before the loop below, which uses one index for both lists.
        ASSERT_EQ(warnings.size(), c.warned.size()) << c.patch << "\n  warned " << testing::PrintToString(warnings);
        // rfind with position 0 can match only at the very start, so this tests for a prefix.
        for (size_t i = 0; i < warnings.size(); ++i)
            EXPECT_EQ(warnings[i].rfind("[Data Storage] " + c.warned[i], 0), 0u) << c.patch << "\n  warned " << warnings[i];
    }
    // Unknown members are not carried along: the record saves exactly like a new one.
    EXPECT_EQ(ReadPatched(R"({"unknownMember":{"a":1}})").ToJsonText(), NewRecordText);
}

TEST(PlayerData, AFileOfCountlessUnreadableValuesGivesACountedSummaryAfterTheFirstFifty) {
    std::string patch = R"({"monthDailyGames":{"completedDailys":[)";
    // Builds "day0" to "day999", with a comma before each but the first. None of them is a number,
    // so the whole list is left out.
    for (int i = 0; i < 1000; ++i) patch.append(i ? "," : "").append("\"day").append(std::to_string(i)).append("\"");
    patch += "]}}";
    LogCapture log;
    EXPECT_TRUE(ReadPatched(patch).monthDailyGames.completedDailys.empty());
    EXPECT_EQ(log.CountStartingWith("[Data Storage] Left out monthDailyGames.completedDailys[", engine::LogType::Warning), 50);
    // 1000 unreadable values less the 50 that are named leave 950 for the summary.
    EXPECT_EQ(log.CountExactly("[Data Storage] 950 more saved values cannot be read"), 1);
    // 50 single warnings and one summary; nothing else may be logged, so a badly damaged file
    // cannot flood the log.
    EXPECT_EQ(log.Lines().size(), 51u);
}

TEST(PlayerData, StageSetterLogsOldAndNewValueAlsoWhileReading) {
    LogCapture log;
    PlayerData::CurrentGame game;
    game.stage(2);
    game.stage(5);
    // Reading goes through the same setter, so stage 9 is logged as a change from 0. The other
    // game has no stage in its patch, keeps 0 and logs nothing.
    const PlayerData read = ReadPatched(R"({"currentEndlessGame":{"score":1,"stage":9},"currentGame":{"score":2}})");
    EXPECT_EQ(read.currentEndlessGame->stage(), 9);
    EXPECT_EQ(read.currentGame->stage(), 0);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"[STAGE] 0 => 2", "[STAGE] 2 => 5", "[STAGE] 0 => 9"}));
}

TEST(ProfilePanel, RandomStringDrawsFromTheAlphabetWithItsOwnGenerator) {
    EXPECT_EQ(ProfilePanel::RandomString(0), "");
    // A negative length counts as zero and does not fail.
    EXPECT_EQ(ProfilePanel::RandomString(-3), "");

    // Draws the first number that follows this seed, then sets the seed again. If RandomString
    // drew from the shared generator, the number drawn after it would no longer be the expected
    // one. Creating a code must not disturb a sequence that other code has seeded.
    engine::Random::InitState(77);
    const int expected = engine::Random::Range(0, 1000000);
    engine::Random::InitState(77);
    const std::string code = ProfilePanel::RandomString(3600);
    EXPECT_EQ(engine::Random::Range(0, 1000000), expected);

    ASSERT_EQ(code.size(), 3600u);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    EXPECT_TRUE(std::all_of(code.begin(), code.end(), [&](char c) { return alphabet.find(c) != std::string::npos; }));
    // 3600 draws from 36 characters give about 100 of each, so a character that is missing here is
    // practically certain to be out of reach.
    EXPECT_EQ(std::set<char>(code.begin(), code.end()).size(), 36u);
    // Two calls in a row must not repeat. With 36 to the power of 5, about 60 million possible
    // codes, an equal pair by chance is very unlikely.
    EXPECT_NE(ProfilePanel::RandomString(5), ProfilePanel::RandomString(5));
}
