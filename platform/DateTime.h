#pragma once

#include <compare>
#include <cstdint>

namespace platform {

/// What a date-time's clock value refers to; it decides how the value is written to a record.
enum class DateTimeKind {
    Unspecified, ///< A calendar date or clock time with no zone (built from year, month, day, ...).
    Local,       ///< The device's local time; written with its offset from UTC.
    Utc,
};

/// A date and time as a count of 100 ns ticks since 0001-01-01 00:00:00, with its kind.
/// Comparisons compare the clock values only, whatever the kinds.
///
/// Every value lies within 0001-01-01T00:00:00 and 9999-12-31T23:59:59.9999999, the years a record
/// file can hold: a tick count or a sum beyond either end stands at that end.
class DateTime {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
    /// 9999-12-31T23:59:59.9999999: the 3,652,059 days of years 1 to 9999, less one tick.
    static constexpr std::int64_t MAX_TICKS = 3'652'059 * TICKS_PER_DAY - 1;

    constexpr DateTime() = default;
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind)
        : _ticks(ticks < 0 ? 0 : (ticks > MAX_TICKS ? MAX_TICKS : ticks)), _kind(kind) {}

    /// A calendar date (month 1..12, day 1..31) at midnight; kind Unspecified unless given.
    static DateTime FromDate(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second,
                              std::int64_t fractionTicks, DateTimeKind kind);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((_ticks % TICKS_PER_DAY) / TICKS_PER_HOUR); }
    int Minute() const { return static_cast<int>((_ticks % TICKS_PER_HOUR) / TICKS_PER_MINUTE); }
    int Second() const { return static_cast<int>((_ticks % TICKS_PER_MINUTE) / TICKS_PER_SECOND); }
    /// The fraction of the second, in ticks (0..9,999,999).
    std::int64_t FractionTicks() const { return _ticks % TICKS_PER_SECOND; }

    /// Midnight of the same day, same kind.
    constexpr DateTime Date() const { return {_ticks - _ticks % TICKS_PER_DAY, _kind}; }
    constexpr DateTime AddTicks(std::int64_t ticks) const {
        // Compared before adding, so that no sum overflows.
        if (ticks > MAX_TICKS - _ticks) {
            return {MAX_TICKS, _kind};
        }
        if (ticks < -_ticks) {
            return {0, _kind};
        }
        return {_ticks + ticks, _kind};
    }
    constexpr DateTime AddSeconds(double seconds) const {
        const double ticks = seconds * static_cast<double>(TICKS_PER_SECOND);
        constexpr auto LIMIT = static_cast<double>(MAX_TICKS);
        if (ticks != ticks) { // NaN
            return *this;
        }
        if (ticks >= LIMIT || ticks <= -LIMIT) {
            return AddTicks(ticks > 0 ? MAX_TICKS : -MAX_TICKS);
        }
        return AddTicks(static_cast<std::int64_t>(ticks));
    }
    constexpr DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    constexpr DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }

    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
    friend constexpr auto operator<=>(const DateTime& a, const DateTime& b) { return a._ticks <=> b._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace platform
