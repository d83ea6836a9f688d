/*
 * Checks a calendar time held as a tick count: civil fields go in and come out unchanged,
 * arithmetic stops at the first and last representable moment instead of wrapping, and comparison
 * looks at the ticks alone. The kind travels with the value but takes no part in equality.
 */
#include "platform/DateTime.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

using platform::DateTime;
using platform::DateTimeKind;

TEST(DateTime, CivilFieldsRoundTrip) {
    struct Case {
        int year, month, day, hour, minute, second;
    };
    // The rows cover both ends of the calendar and a leap day; the odd 1234 ticks show that the
    // part below a second is kept too.
    for (const Case c : {Case{1, 1, 1, 0, 0, 0}, Case{2024, 2, 29, 23, 59, 59}, Case{2026, 12, 31, 12, 0, 1},
                         Case{9999, 12, 31, 23, 59, 59}}) {
        const auto t = DateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second, 1234,
                                           DateTimeKind::Local);
        EXPECT_EQ(t.Year(), c.year);
        EXPECT_EQ(t.Month(), c.month);
        EXPECT_EQ(t.Day(), c.day);
        EXPECT_EQ(t.Hour(), c.hour);
        EXPECT_EQ(t.Minute(), c.minute);
        EXPECT_EQ(t.Second(), c.second);
        EXPECT_EQ(t.FractionTicks(), 1234);
    }
}

TEST(DateTime, TheUnixEpochHasItsWellKnownTickCount) {
    // 719162 days lie between 1 January of year 1 and this date, and at 864000000000 ticks a day
    // they give this number.
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1).Ticks(), 621355968000000000LL);
}

TEST(DateTime, ValuesStopAtTheEndsOfTheCalendar) {
    const DateTime first = DateTime::FromDate(1, 1, 1, DateTimeKind::Local);
    // A second has 10000000 ticks, so a fraction of 9999999 is the last tick before year 10000.
    const DateTime last = DateTime::FromCivil(9999, 12, 31, 23, 59, 59, 9'999'999, DateTimeKind::Local);
    EXPECT_EQ(last.Ticks(), DateTime::MAX_TICKS);
    struct Case {
        const char* what;
        DateTime value;
        DateTime expected;
    };
    const Case cases[] = {
        {"a day past the last", last.AddDays(1), last},
        {"a day before the first", first.AddDays(-1), first},
        {"the largest tick step", last.AddTicks(std::numeric_limits<std::int64_t>::max()), last},
        {"the smallest tick step", first.AddTicks(std::numeric_limits<std::int64_t>::min()), first},
        {"seconds beyond any tick count", first.AddSeconds(1e300), last},
        {"seconds before any tick count", last.AddSeconds(-1e300), first},
        {"no number of seconds", last.AddSeconds(std::numeric_limits<double>::quiet_NaN()), last},
        {"ticks beyond the last", DateTime(DateTime::MAX_TICKS + 5, DateTimeKind::Local), last},
        {"ticks before the first", DateTime(-5, DateTimeKind::Local), first},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value, c.expected) << c.what;
        // Equality ignores the kind, so a clamped result that lost it would pass the check above;
        // it needs a check of its own.
        EXPECT_EQ(c.value.Kind(), DateTimeKind::Local) << c.what;
        EXPECT_GE(c.value.Year(), 1) << c.what;
        EXPECT_LE(c.value.Year(), 9999) << c.what;
    }
}

TEST(DateTime, ComparisonsIgnoreTheKind) {
    const auto local = DateTime::FromDate(2026, 5, 1, DateTimeKind::Local);
    const auto plain = DateTime::FromDate(2026, 5, 1);
    EXPECT_EQ(local, plain);
    EXPECT_LT(plain, local.AddDays(1));
    // Thirty hours after midnight is 06:00 on the next day, and Date() drops those six hours.
    EXPECT_EQ(local.AddHours(30).Date(), DateTime::FromDate(2026, 5, 2));
}

} // namespace
