/*
 * Converts between calendar fields and the tick count through a day number in which 0001-01-01 is
 * 0. Both directions count years from 1 March, which puts the leap day last in the year, and work
 * within 400-year eras of 146097 days.
 */
#include "platform/DateTime.h"

namespace platform {
namespace {

// Days from 0001-01-01 for a proleptic Gregorian date, and back (H. Hinnant's civil algorithms,
// shifted so that day 0 is 0001-01-01).
constexpr std::int64_t DAYS_TO_UNIX_EPOCH_FROM_0000_03_01 = 719468;
constexpr std::int64_t DAYS_FROM_0001_01_01_TO_UNIX_EPOCH = 719162;

std::int64_t DaysFromCivil(int year, int month, int day) {
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    // Rounds toward minus infinity; plain division would put y = -1 in era 0 instead of -1.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;
    // Months counted from March start at days 0, 31, 61, 92 and so on, so 1 January (mp 10) is day
    // 306.
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t unixDays = era * 146097 + doe - DAYS_TO_UNIX_EPOCH_FROM_0000_03_01;
    return unixDays + DAYS_FROM_0001_01_01_TO_UNIX_EPOCH;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t days) {
    const std::int64_t z = days - DAYS_FROM_0001_01_01_TO_UNIX_EPOCH + DAYS_TO_UNIX_EPOCH_FROM_0000_03_01;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term keeps day 146096 in year 399;
    // without it, 146000 / 365 would give 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

} // namespace

DateTime DateTime::FromDate(int year, int month, int day, DateTimeKind kind) {
    return FromCivil(year, month, day, 0, 0, 0, 0, kind);
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             std::int64_t fractionTicks, DateTimeKind kind) {
    // Fields are not range-checked but simply add up: hour 24 gives the next day's midnight. The
    // constructor clamps the total.
    const std::int64_t ticks = DaysFromCivil(year, month, day) * TICKS_PER_DAY + hour * TICKS_PER_HOUR +
                               minute * TICKS_PER_MINUTE + second * TICKS_PER_SECOND + fractionTicks;
    return {ticks, kind};
}

int DateTime::Year() const {
    // _ticks is never negative, so the division gives the whole days since 0001-01-01.
    return CivilFromDays(_ticks / TICKS_PER_DAY).year;
}
int DateTime::Month() const {
    return CivilFromDays(_ticks / TICKS_PER_DAY).month;
}
int DateTime::Day() const {
    return CivilFromDays(_ticks / TICKS_PER_DAY).day;
}

} // namespace platform
