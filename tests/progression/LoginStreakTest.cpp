/*
 * Replays sequences of launches in different time zones and checks the streak of days after each.
 * Run passes the record from launch to launch as save text, so the stored date goes through the
 * same writing and reading as a real save. The expected values show that calendar dates are
 * compared, not elapsed hours. The remaining tests cover the saved date, the log lines and the
 * upper limit of the counter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/PlayerData.h"
#include "progression/AchievementCounters.h"
#include "progression/LoginStreak.h"
#include "support/LogCapture.h"
#include "support/ScopedTimeZone.h"

namespace {

// POSIX zone rules, in which the sign is reversed: CET-1 is one hour ahead of UTC and PST8 eight
// hours behind. Berlin changes its clocks on the last Sundays of March and October.
constexpr const char* Berlin = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* Tokyo = "JST-9";
constexpr const char* LosAngeles = "PST8PDT,M3.2.0,M11.1.0";

// One launch: the zone the device is in and the clock's reading there, as the fixed test date gives it.
struct Launch {
    const char* zone;
    const char* clock;
    // The counter expected after this launch, not before it.
    int daysInRow;
};

// Each launch reads the save text the one before wrote, as the game does.
class LoginStreakTest : public testing::Test {
protected:
    void Run(const std::string& name, const std::vector<Launch>& launches) {
        // A new player's record, written out like any other save, is the starting point.
        std::string saved = PlayerData().ToJsonText();
        for (const Launch& launch : launches) {
            // Stays in force for the whole launch, including the reading and writing of the dates,
            // and ends with the loop pass.
            ScopedTimeZone zone(launch.zone);
            PlayerData record = PlayerData::FromJson(nlohmann::ordered_json::parse(saved));
            AchievementCounters::Create(record);
            const std::optional<engine::DateTime> now = engine::DateTime::ParseIso(launch.clock);
            // A fatal failure here leaves only Run; the calling test goes on.
            ASSERT_TRUE(now) << launch.clock;
            LoginStreak::Count(record, *now);
            EXPECT_EQ(record.achievementsProgress[AchievementType::DaysInRow].currentValue, launch.daysInRow)
                << name << ", launch at " << launch.clock;
            saved = record.ToJsonText();
            last = record;
        }
    }
    // The record after the latest launch, kept for tests that look at more than the counter.
    PlayerData last;
};

}  // namespace

TEST_F(LoginStreakTest, CalendarDaysCountWhateverTheirLengthOrTheZone) {
    struct Case {
        std::string name;
        std::vector<Launch> launches;
    };
    // The first launch leaves 0 and each following date adds one. Midnight on 30 March to midnight
    // on 31 March is 23 hours in Berlin, so whole 24-hour periods would give 0 where 1 is due.
    // 23:30 to 00:15 is 45 minutes and still a new day. The flight from Tokyo goes from the 10th
    // to the 11th by local dates, while both launches on the 10th count once. A gap or a step back
    // restarts at 1, not 0.
    const Case cases[] = {
        {"a 23-hour day at the end of March",
         {{Berlin, "2025-03-29T00:00:00+01:00", 0}, {Berlin, "2025-03-30T00:00:00+01:00", 1}, {Berlin, "2025-03-31T00:00:00+02:00", 2}}},
        {"late on the short day, early the next",
         {{Berlin, "2025-03-29T12:00:00+01:00", 0}, {Berlin, "2025-03-30T23:30:00+02:00", 1}, {Berlin, "2025-03-31T00:15:00+02:00", 2}}},
        {"a 25-hour day at the end of October",
         {{Berlin, "2025-10-25T00:00:00+02:00", 0}, {Berlin, "2025-10-26T00:00:00+02:00", 1}, {Berlin, "2025-10-27T00:00:00+01:00", 2},
          {Berlin, "2025-10-27T23:59:00+01:00", 2}}},
        {"two days in Tokyo, then a flight west",
         {{Tokyo, "2025-03-09T08:00:00+09:00", 0}, {Tokyo, "2025-03-10T08:00:00+09:00", 1}, {LosAngeles, "2025-03-11T09:00:00-07:00", 2}}},
        {"a day begun in Tokyo and played on in Los Angeles",
         {{Tokyo, "2025-03-09T21:00:00+09:00", 0}, {Tokyo, "2025-03-10T21:00:00+09:00", 1}, {LosAngeles, "2025-03-10T10:00:00-07:00", 1},
          {LosAngeles, "2025-03-11T09:00:00-07:00", 2}}},
        {"a gap of two days",
         {{Berlin, "2025-03-01T10:00:00+01:00", 0}, {Berlin, "2025-03-02T10:00:00+01:00", 1}, {Berlin, "2025-03-03T10:00:00+01:00", 2},
          {Berlin, "2025-03-06T10:00:00+01:00", 1}, {Berlin, "2025-03-07T10:00:00+01:00", 2}}},
        {"the clock set back a day",
         {{Berlin, "2025-03-10T10:00:00+01:00", 0}, {Berlin, "2025-03-11T10:00:00+01:00", 1}, {Berlin, "2025-03-12T10:00:00+01:00", 2},
          {Berlin, "2025-03-11T10:00:00+01:00", 1}, {Berlin, "2025-03-12T10:00:00+01:00", 2}}},
        {"several launches on one day",
         {{Berlin, "2025-03-10T08:00:00+01:00", 0}, {Berlin, "2025-03-11T00:05:00+01:00", 1}, {Berlin, "2025-03-11T23:55:00+01:00", 1},
          {Berlin, "2025-03-12T00:01:00+01:00", 2}}},
    };
    for (const Case& c : cases) Run(c.name, c.launches);
}

TEST_F(LoginStreakTest, TheLastCountedDayIsSavedAsLocalMidnightWithItsOffset) {
    // The second launch is a day earlier than the first, so the stored date must move back with
    // the clock.
    Run("set back", {{Berlin, "2025-03-30T10:00:00+02:00", 0}, {Berlin, "2025-03-29T18:00:00+01:00", 1}});
    // The zones set inside Run have ended. Berlin is set again so that the text is written with
    // its offset, +01:00 on 29 March, the day before summer time.
    ScopedTimeZone zone(Berlin);
    EXPECT_NE(last.ToJsonText().find(R"("lastLoginDate":{"dateTime":"2025-03-29T00:00:00+01:00"})"), std::string::npos);
}

TEST_F(LoginStreakTest, EachCountedDayLogsTheDatesAndWhatChanged) {
    LogCapture log;
    Run("March", {{Berlin, "2025-03-30T09:00:00+02:00", 0}, {Berlin, "2025-03-30T20:00:00+02:00", 0},
                  {Berlin, "2025-03-31T09:00:00+02:00", 1}, {Berlin, "2025-04-03T09:00:00+02:00", 1}});
    // Four launches give only two pairs of lines: the first launch and the second one on the same
    // day log nothing. 30 to 31 March makes 1 and continues the streak; 31 March to 3 April makes
    // 3 and resets it. The current day is printed with its offset, the stored one without.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "[Achievements] 2025-03-31T00:00:00+02:00 - 2025-03-30T00:00:00 = 1",
                                  "[Achievements] Adding day in a row",
                                  "[Achievements] 2025-04-03T00:00:00+02:00 - 2025-03-31T00:00:00 = 3",
                                  "[Achievements] Resetting days in a row",
                              }));
}

TEST_F(LoginStreakTest, AStreakAtTheLargestIntStaysThere) {
    PlayerData record;
    record.lastLoginDate = engine::DateTime(2025, 3, 10);
    // The largest 32-bit int. The launch on the next day would add one, which overflows a signed
    // int, so the counter must stop here.
    record.achievementsProgress[AchievementType::DaysInRow].currentValue = 2147483647;
    LoginStreak::Count(record, engine::DateTime(2025, 3, 11, 9, 0, 0));
    EXPECT_EQ(record.achievementsProgress[AchievementType::DaysInRow].currentValue, 2147483647);
}
