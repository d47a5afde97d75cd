/*
 * Checks calendar arithmetic, ISO text, zone conversions and the clock of DateTime, mostly through
 * tables of cases with the failing text streamed into the message. Values are compared by their
 * tick count, which starts at zero on 1 January 0001, and by their kind (UTC, local or
 * unspecified), because the kind decides how a value converts and prints. Tests whose result
 * depends on the local zone first construct a ScopedTimeZone, so the expected offsets do not come
 * from the machine. Its POSIX zone strings count westwards: "UTC-3" is +03:00 and "XST+5:30" is
 * -05:30.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/DateTime.h"
#include "support/ScopedTimeZone.h"

using engine::DateTime;
using engine::DateTimeKind;

namespace {
constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";  // +01:00, +02:00 from the last Sunday of March
}

TEST(DateTime, CalendarFieldsRoundTripThroughTicks) {
    struct Case {
        int y, mo, d, h, mi, s;
    };
    // The dates sit at edges of the calendar: the first day, the Unix epoch, a leap day, the last
    // second of a leap year, the day after a February of 28 days in 1900, and the last whole
    // second of year 9999.
    for (const Case c : {Case{1, 1, 1, 0, 0, 0}, Case{1970, 1, 1, 0, 0, 0}, Case{2024, 2, 29, 13, 45, 7},
                         Case{2000, 12, 31, 23, 59, 59}, Case{1900, 3, 1, 6, 0, 30}, Case{9999, 12, 31, 23, 59, 59}}) {
        const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
    }
    // MaxTicks is the last tick of the last second, so it lies one tick short of a full second
    // after 23:59:59.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks() + DateTime::TicksPerSecond - 1, DateTime::MaxTicks);
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
}

// The daily seed is built from these, so they must match the usual tick and file-time counts.
TEST(DateTime, TicksAndFileTimeTicksArePinned) {
    EXPECT_EQ(DateTime(2024, 1, 1).Ticks(), 638396640000000000);
    // File time counts the same ticks from 1601 instead of year 1, so the two numbers differ by
    // the fixed distance between the starting points: 638396640000000000 - 133485408000000000 =
    // 504911232000000000.
    EXPECT_EQ(DateTime(2024, 1, 1).FileTimeTicks(), 133485408000000000);
    EXPECT_EQ(DateTime(1601, 1, 1).FileTimeTicks(), 0);
    // No zone conversion: a local midnight gives the same count as an unspecified one.
    ScopedTimeZone zone("UTC-3");
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local).FileTimeTicks(), 133485408000000000);
}

TEST(DateTime, DateArithmetic) {
    const DateTime t(2023, 12, 31, 22, 30, 15, DateTimeKind::Local);
    EXPECT_EQ(t.Date().Ticks(), DateTime(2023, 12, 31).Ticks());
    // Cutting off the time of day must keep the kind, or a later conversion of the date would
    // treat it differently.
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Local);
    // The value is local, so its text ends in an offset that depends on the machine's zone. The
    // first 19 characters hold just the date and time.
    EXPECT_EQ(t.AddDays(1).ToIsoString().substr(0, 19), "2024-01-01T22:30:15");
    // Fractions of a second are kept and borrow from the minute: 22:30:15 less 15.5 seconds is
    // 22:29:59.5, which is 22:29:59 plus half a second of ticks.
    EXPECT_EQ(t.AddSeconds(-15.5).Ticks(), DateTime(2023, 12, 31, 22, 29, 59).Ticks() + DateTime::TicksPerSecond / 2);
    EXPECT_DOUBLE_EQ(t.AddDays(2).SecondsSince(t), 172800.0);
    // The argument is the starting point, so a later argument gives a negative result.
    EXPECT_DOUBLE_EQ(t.SecondsSince(t.AddSeconds(0.25)), -0.25);
    // These three cover the Gregorian rule: 2024 divides by 4, 1900 is a century not divisible by
    // 400, and 2000 is one that is.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
}

TEST(DateTime, WeekdaysRunFromSunday) {
    struct Case {
        DateTime day;
        int weekday;
    };
    // The first seven rows give each weekday once, from Sunday as 0 to Saturday as 6. The others
    // test the ends of the range, a leap day, and February in a century with a leap day (2000) and
    // one without (2100).
    const Case cases[] = {
        {DateTime(2025, 6, 1), 0},  {DateTime(2025, 9, 1), 1},  {DateTime(2025, 4, 1), 2},
        {DateTime(2025, 1, 1), 3},  {DateTime(2025, 5, 1), 4},  {DateTime(2025, 8, 1), 5},
        {DateTime(2025, 3, 1), 6},  {DateTime(1, 1, 1), 1},     {DateTime(9999, 12, 31), 5},
        {DateTime(2024, 2, 29), 4}, {DateTime(2100, 2, 1), 1},  {DateTime(2000, 2, 1), 2},
        // The time of day and the kind do not move the day.
        {DateTime(2025, 3, 1, 23, 59, 59, DateTimeKind::Local), 6},
    };
    for (const Case& c : cases) EXPECT_EQ(c.day.DayOfWeek(), c.weekday) << c.day.ToIsoString();
}

TEST(DateTime, IsoTextCarriesFractionAndZone) {
    ScopedTimeZone zone(CentralEurope);
    const int64_t tick = 1;
    struct Case {
        DateTime value;
        const char* text;
    };
    // The fraction has up to seven digits, one tick being 100 nanoseconds, and drops its trailing
    // zeros: 120 ticks are .0000120 and print as .000012. An unspecified value gets no suffix, UTC
    // gets Z, and a local one gets the offset in force on that date, hence +01:00 in January and
    // +02:00 in July.
    const Case cases[] = {
        {DateTime::MinValue(), "0001-01-01T00:00:00"},
        {DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc), "2024-05-06T07:08:09Z"},
        {DateTime(DateTime(2024, 5, 6, 7, 8, 9).Ticks() + 1234567, DateTimeKind::Utc), "2024-05-06T07:08:09.1234567Z"},
        {DateTime(DateTime(2024, 5, 6).Ticks() + 5000000), "2024-05-06T00:00:00.5"},
        {DateTime(DateTime(2024, 5, 6).Ticks() + 120 * tick), "2024-05-06T00:00:00.000012"},
        {DateTime(2024, 1, 15, 10, 0, 0, DateTimeKind::Local), "2024-01-15T10:00:00+01:00"},
        {DateTime(2024, 7, 15, 10, 0, 0, DateTimeKind::Local), "2024-07-15T10:00:00+02:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToIsoString(), c.text);
        // Reading the text back must restore ticks and kind. For the local rows this works because
        // the offset in the text is that of the zone still set here.
        const auto back = DateTime::ParseIso(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(back->Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(back->Kind(), c.value.Kind()) << c.text;
    }
    // A zone west of Greenwich with a half hour tests the minus sign and the minutes of the
    // offset.
    ScopedTimeZone west("XST+5:30");
    EXPECT_EQ(DateTime(2024, 7, 15, 10, 0, 0, DateTimeKind::Local).ToIsoString(), "2024-07-15T10:00:00-05:30");
}

TEST(DateTime, TextWithAnOffsetReadsAsTheSameInstantInLocalTime) {
    ScopedTimeZone zone("UTC-3");
    struct Case {
        const char* text;
        DateTime local;
    };
    // The first row goes from 12:00 at +01:00 to 11:00 UTC to 14:00 at +03:00. The third crosses
    // into the next year, and the fourth keeps its quarter second, 2500000 ticks.
    for (const Case& c : {Case{"2024-05-01T12:00:00+01:00", DateTime(2024, 5, 1, 14, 0, 0)},
                          Case{"2024-05-01T12:00:00-04:30", DateTime(2024, 5, 1, 19, 30, 0)},
                          Case{"2024-12-31T23:00:00+00:00", DateTime(2025, 1, 1, 2, 0, 0)},
                          Case{"2024-05-01T12:00:00.25+03:00", DateTime(DateTime(2024, 5, 1, 12, 0, 0).Ticks() + 2500000)}}) {
        const auto read = DateTime::ParseIso(c.text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->Kind(), DateTimeKind::Local) << c.text;
        EXPECT_EQ(read->Ticks(), c.local.Ticks()) << c.text;
    }
    // Clamped rather than wrapped below the first day.
    EXPECT_EQ(DateTime::ParseIso("0001-01-01T00:00:00+14:00")->Ticks(), 0);
}

TEST(DateTime, TextReadAsWrittenKeepsItsOwnDayAndHour) {
    // The zone is far from the offsets below, so a reading that converted to local time would show
    // a different day or hour.
    ScopedTimeZone zone("PST8PDT,M3.2.0,M11.1.0");
    struct Case {
        const char* text;
        DateTime written;
    };
    // The offset or Z is accepted but has no effect on the result: midnight at +09:00 stays
    // midnight of 10 March, and the kind becomes unspecified.
    for (const Case& c : {Case{"2025-03-10T00:00:00+09:00", DateTime(2025, 3, 10)},
                          Case{"2025-03-10T23:30:00-11:00", DateTime(2025, 3, 10, 23, 30, 0)},
                          Case{"2025-03-10T00:00:00Z", DateTime(2025, 3, 10)},
                          Case{"2025-03-10T07:08:09.5", DateTime(DateTime(2025, 3, 10, 7, 8, 9).Ticks() + 5000000)}}) {
        const auto read = DateTime::ParseIsoAsWritten(c.text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->Kind(), DateTimeKind::Unspecified) << c.text;
        EXPECT_EQ(read->Ticks(), c.written.Ticks()) << c.text;
    }
    // The instant of a Tokyo midnight falls on the day before in Los Angeles.
    EXPECT_EQ(DateTime::ParseIso("2025-03-10T00:00:00+09:00")->Day(), 9);
    // Ignoring the offset does not mean skipping its check: +0900 without the colon is refused, as
    // is a day that 2025 does not have.
    for (const char* text : {"2025-02-29T00:00:00", "2025-03-10T00:00:00+0900", "junk"})
        EXPECT_FALSE(DateTime::ParseIsoAsWritten(text)) << text;
}

TEST(DateTime, MalformedTextsAreRejected) {
    // Each text breaks one thing: a field out of range, a missing leading zero, a wrong separator,
    // a dot without digits, an eighth fraction digit, an incomplete offset, trailing characters,
    // or a date with no time.
    for (const char* text : {"", "2024-13-01T00:00:00", "2024-02-30T00:00:00", "2023-02-29T00:00:00", "0000-01-01T00:00:00",
                             "2024-01-01 00:00:00", "2024-1-01T00:00:00", "2024-01-01T24:00:00", "2024-01-01T00:60:00",
                             "2024-01-01T00:00:00.", "2024-01-01T00:00:00.12345678", "2024-01-01T00:00:00+0100",
                             "2024-01-01T00:00:00+01", "2024-01-01T00:00:00Zjunk", "2024-01-01T00:00:00 ", "2024-01-01",
                             "garbage"})
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
}

TEST(DateTime, LocalConversionsFollowDaylightSaving) {
    ScopedTimeZone zone(CentralEurope);
    const DateTime winter(2024, 3, 30, 12, 0, 0, DateTimeKind::Local);
    const DateTime summer(2024, 3, 31, 12, 0, 0, DateTimeKind::Local);
    // The clocks go forward in the night between, so noon to noon is 23 hours: 11:00 UTC on the
    // 30th to 10:00 UTC on the 31st. The calendar still counts one day.
    EXPECT_DOUBLE_EQ(summer.ToUniversalTime().SecondsSince(winter.ToUniversalTime()), 23 * 3600.0);
    EXPECT_EQ(DateTime::CalendarDaysBetween(winter, summer), 1);
    EXPECT_EQ(summer.ToUniversalTime().Hour(), 10);
    EXPECT_EQ(summer.ToUniversalTime().ToLocalTime().Ticks(), summer.Ticks());
    EXPECT_EQ(DateTime(2024, 3, 30, 11, 0, 0, DateTimeKind::Utc).ToLocalTime().Ticks(), winter.Ticks());
}

TEST(DateTime, CalendarDaysCountLocalDaysNotElapsedHours) {
    ScopedTimeZone zone("UTC-3");
    struct Case {
        DateTime from, to;
        int days;
    };
    // Two minutes across midnight count as one day, and almost 24 hours within a date as none. The
    // third row counts 29 February, and the fourth is negative because the end comes first.
    const Case cases[] = {
        {DateTime(2024, 1, 1, 23, 59, 0, DateTimeKind::Local), DateTime(2024, 1, 2, 0, 1, 0, DateTimeKind::Local), 1},
        {DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local), DateTime(2024, 1, 1, 23, 59, 0, DateTimeKind::Local), 0},
        {DateTime(2024, 2, 28, 12, 0, 0, DateTimeKind::Local), DateTime(2024, 3, 1, 1, 0, 0, DateTimeKind::Local), 2},
        {DateTime(2024, 1, 5), DateTime(2024, 1, 1), -4},
        // 22:30 UTC is already the next day at +03:00.
        {DateTime(2024, 6, 30, 22, 30, 0, DateTimeKind::Utc), DateTime(2024, 7, 1, 8, 0, 0, DateTimeKind::Local), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTime::CalendarDaysBetween(c.from, c.to), c.days) << c.from.ToIsoString();
}

TEST(DateTime, NowIsLocalAndAgreesWithUtcNow) {
    ScopedTimeZone zone("UTC-3");
    const DateTime utc = DateTime::UtcNow();
    const DateTime local = DateTime::Now();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // SecondsSince subtracts the tick counts without converting zones, so local minus UTC shows
    // the offset of three hours. The five seconds allow for the time between the two clock
    // readings.
    EXPECT_LT(std::fabs(local.SecondsSince(utc) - 3 * 3600.0), 5.0);
    EXPECT_GE(utc.Year(), 2024);
}
