#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date-time: ticks of 100 ns since 0001-01-01 00:00 of its own kind. Local offsets come
// from the C library's time-zone rules, read afresh on every conversion.
class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    explicit constexpr DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks), kind_(kind) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();
    static DateTime UtcNow();
    static constexpr DateTime MinValue() { return DateTime(); }
    static bool IsValidDate(int year, int month, int day);
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Sunday 0 to Saturday 6.
    int DayOfWeek() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    // this - other in seconds, on the ticks as they stand (as the clock reads them).
    double SecondsSince(DateTime other) const;
    // Whole calendar days from `from` to `to` on their local year-month-day (a UTC value is
    // converted first), so a day with a daylight-saving jump still counts as one.
    static int CalendarDaysBetween(DateTime from, DateTime to);

    // 100-ns intervals from 1601-01-01 00:00 to this wall-clock value, no zone conversion.
    int64_t FileTimeTicks() const;

    // Unspecified values are taken as UTC by ToLocalTime and as local by ToUniversalTime.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // "yyyy-MM-ddTHH:mm:ss", then ".f" (1 to 7 digits, trailing zeros dropped) when there is a
    // fraction, then nothing, "Z" or the device's offset "+hh:mm" for unspecified, UTC, local.
    std::string ToIsoString() const;
    // The form above; a text with an offset reads as the same instant as a local date-time.
    static std::optional<DateTime> ParseIso(std::string_view text);
    // The same form read as the wall-clock date and time it spells, of unspecified kind: the day
    // and hour at the place where it was written, whatever its offset.
    static std::optional<DateTime> ParseIsoAsWritten(std::string_view text);

    // Compares instants as the ticks read, whatever the kind.
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
