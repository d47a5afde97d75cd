/*
 * Converts between tick counts, calendar fields and ISO text. Day numbers counted from 1970 link
 * the two calendar functions to the ticks, which count from year 1. Zone conversions ask the C
 * library for the offset at a UTC instant, so the way back from local time has to estimate that
 * instant first. Both ISO readers share one parser, which returns the wall-clock ticks and the
 * zone separately, and they differ in what they do with the offset.
 */
#include "engine/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

constexpr int64_t TicksPerMinute = DateTime::TicksPerSecond * 60;
constexpr int64_t TicksPerHour = TicksPerMinute * 60;
constexpr int64_t DaysTo1970 = 719'162;  // from 0001-01-01
constexpr int64_t UnixEpochTicks = DaysTo1970 * DateTime::TicksPerDay;
// 1600 years are four whole 400-year cycles of 146'097 days, which gives 584'388.
constexpr int64_t FileTimeEpochTicks = 584'388 * DateTime::TicksPerDay;  // 1601-01-01

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil calendar algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March here, so that a leap day falls at the end of a year; January
    // and February belong to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year. March 1 gives (0 + 2) / 5 + 0 = 0, and January 1 gives (153 *
    // 10 + 2) / 5 + 0 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719'468 is the day number of 1970-01-01 counted from 0000-03-01. For that date era is 4, yoe
    // 369 and doe 135'080, and 584'388 + 135'080 - 719'468 = 0.
    return era * 146'097 + doe - 719'468;
}

struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil: splits the day number into a 400-year era, the year within it and
// the day of a March-based year.
Civil CivilFromDays(int64_t z) {
    z += 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t doe = z - era * 146'097;
    // The corrections take the leap days out of doe before the division by 365, so the last day of
    // a leap year does not spill into the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March as 0, so 0 to 9 are March to December, and 10 and 11 are January
    // and February, which the return line moves to the next calendar year.
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}

Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / DateTime::TicksPerDay - DaysTo1970); }

// Plain division truncates toward zero. One tick before 1970 must give second -1, not 0, so the
// quotient is lowered when the signs differ and there is a remainder.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Keeps a zone shift at either end of the calendar in range: tick 0 in a zone west of UTC stays 0
// instead of going negative.
int64_t Clamp(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks); }

// The device's offset from UTC at a UTC instant, in ticks, rounded to whole minutes so that it
// can be written as +hh:mm and read back to the same instant.
int64_t LocalOffsetAtUtc(int64_t utcTicks) {
    const time_t t = static_cast<time_t>(FloorDiv(utcTicks - UnixEpochTicks, DateTime::TicksPerSecond));
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    // tm_gmtoff is in seconds east of UTC. An offset of 1172 s is 19.53 minutes and becomes 20.
    return std::lround(static_cast<double>(local.tm_gmtoff) / 60.0) * TicksPerMinute;
}

// The UTC instant of a local wall-clock value; in a gap or overlap of a daylight-saving change
// it settles on one of the two candidate offsets.
int64_t LocalToUtcTicks(int64_t localTicks) {
    // The local value is first read as if it were UTC, which can pick the offset from the wrong
    // side of a change. With -5 h turning to -4 h at 07:00 UTC, local 04:00 gets -5 h and the
    // guess 09:00 UTC; the offset there is -4 h, so the result is 08:00 UTC.
    const int64_t guess = localTicks - LocalOffsetAtUtc(localTicks);
    return localTicks - LocalOffsetAtUtc(guess);
}

DateTime UtcNowTicks() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const int64_t hundredNs = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(UnixEpochTicks + hundredNs, DateTimeKind::Utc);
}

// Pads with zeros on the left but never cuts: 7 at width 2 gives "07".
void AppendDigits(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// Reads exactly `width` digits at `pos`.
bool ReadDigits(std::string_view text, size_t& pos, int width, int& value) {
    if (pos + width > text.size()) return false;
    // On failure `value` may hold a partial number, while `pos` moves only once all the digits are
    // read.
    value = 0;
    for (int i = 0; i < width; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += width;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

bool DateTime::IsValidDate(int year, int month, int day) {
    // The month is checked before DaysInMonth uses it to index its table.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[(month - 1) % 12];
}

// The fields are not checked here; ParseIsoParts tests them before it builds a value.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_((DaysFromCivil(year, month, day) + DaysTo1970) * TicksPerDay + hour * TicksPerHour +
             minute * TicksPerMinute + second * TicksPerSecond),
      kind_(kind) {}

DateTime DateTime::UtcNow() { return UtcNowTicks(); }

DateTime DateTime::Now() { return UtcNowTicks().ToLocalTime(); }

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ % TicksPerDay / TicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % TicksPerHour / TicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(ticks_ % TicksPerMinute / TicksPerSecond); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick. The kind stays and no offset is read again, so adding a day to a
    // local value moves its clock reading by exactly 24 hours, even across a daylight-saving
    // change.
    return DateTime(ticks_ + std::llround(seconds * TicksPerSecond), kind_);
}

DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86'400.0); }

double DateTime::SecondsSince(DateTime other) const {
    return static_cast<double>(ticks_ - other.ticks_) / TicksPerSecond;
}

// Compares day numbers, not elapsed time: 23:59 to 00:01 the next day is 1. The result is negative
// when `to` lies on an earlier day, and an unspecified value is taken as it stands.
int DateTime::CalendarDaysBetween(DateTime from, DateTime to) {
    auto localDay = [](DateTime d) {
        if (d.kind_ == DateTimeKind::Utc) d = d.ToLocalTime();
        return d.ticks_ / TicksPerDay;
    };
    return static_cast<int>(localDay(to) - localDay(from));
}

int64_t DateTime::FileTimeTicks() const { return ticks_ - FileTimeEpochTicks; }

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(Clamp(ticks_ + LocalOffsetAtUtc(ticks_)), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(Clamp(LocalToUtcTicks(ticks_)), DateTimeKind::Utc);
}

std::string DateTime::ToIsoString() const {
    const Civil c = CivilOf(ticks_);
    std::string out;
    // The longest form: 19 characters for date and time, 8 for the fraction with its point, 6 for
    // the offset.
    out.reserve(33);
    AppendDigits(out, c.year, 4);
    out += '-';
    AppendDigits(out, c.month, 2);
    out += '-';
    AppendDigits(out, c.day, 2);
    out += 'T';
    AppendDigits(out, Hour(), 2);
    out += ':';
    AppendDigits(out, Minute(), 2);
    out += ':';
    AppendDigits(out, Second(), 2);
    int64_t fraction = ticks_ % TicksPerSecond;
    if (fraction != 0) {
        int width = 7;
        // Each zero dropped narrows the field too, so leading zeros survive: 12'300 ticks become
        // 123 at width 5, written ".00123".
        while (fraction % 10 == 0) {
            fraction /= 10;
            --width;
        }
        out += '.';
        AppendDigits(out, fraction, width);
    }
    if (kind_ == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        // The offset is recovered as local minus UTC, using the same lookup as ToUniversalTime.
        // The sign is written apart, so -210 minutes gives "-03:30".
        const int64_t offsetMinutes = (ticks_ - LocalToUtcTicks(ticks_)) / TicksPerMinute;
        out += offsetMinutes < 0 ? '-' : '+';
        AppendDigits(out, std::abs(offsetMinutes) / 60, 2);
        out += ':';
        AppendDigits(out, std::abs(offsetMinutes) % 60, 2);
    }
    return out;
}

namespace {

// An ISO text as written: its wall-clock ticks, and the zone it names.
struct IsoParts {
    int64_t ticks;
    DateTimeKind kind;
    // Zero for the other two kinds.
    int64_t offsetTicks;  // for an offset, which reads as local
};

std::optional<IsoParts> ParseIsoParts(std::string_view text) {
    size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
        return std::nullopt;
    if (!DateTime::IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    int64_t ticks = DateTime(year, month, day, hour, minute, second).Ticks();

    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int64_t fraction = 0;
        int width = 0;
        // Stops after seven digits, the resolution of a tick. An eighth digit is then met by the
        // zone check below, which refuses the text.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && width < 7) {
            fraction = fraction * 10 + (text[pos++] - '0');
            ++width;
        }
        if (width == 0) return std::nullopt;
        // Scales a short fraction up to ticks: ".5" reads as 5 at width 1 and becomes 5'000'000.
        for (; width < 7; ++width) fraction *= 10;
        ticks += fraction;
    }

    if (pos == text.size()) return IsoParts{ticks, DateTimeKind::Unspecified, 0};
    if (text[pos] == 'Z' && pos + 1 == text.size()) return IsoParts{ticks, DateTimeKind::Utc, 0};
    if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
    const int64_t sign = text[pos++] == '-' ? -1 : 1;
    int offsetHours, offsetMinutes;
    if (!ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, offsetMinutes) ||
        pos != text.size() || offsetHours > 23 || offsetMinutes > 59)
        return std::nullopt;
    return IsoParts{ticks, DateTimeKind::Local, sign * (offsetHours * TicksPerHour + offsetMinutes * TicksPerMinute)};
}

}  // namespace

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    const std::optional<IsoParts> parts = ParseIsoParts(text);
    if (!parts) return std::nullopt;
    if (parts->kind != DateTimeKind::Local) return DateTime(parts->ticks, parts->kind);
    // The written offset is taken off first, then the device's own is added: 12:00+02:00 is 10:00
    // UTC, which a device at +01:00 reads as 11:00.
    const int64_t utc = parts->ticks - parts->offsetTicks;
    return DateTime(Clamp(utc + LocalOffsetAtUtc(utc)), DateTimeKind::Local);
}

std::optional<DateTime> DateTime::ParseIsoAsWritten(std::string_view text) {
    const std::optional<IsoParts> parts = ParseIsoParts(text);
    if (!parts) return std::nullopt;
    // Both the offset and a "Z" are dropped, so 12:00+02:00 stays 12:00.
    return DateTime(parts->ticks);
}

}  // namespace engine
