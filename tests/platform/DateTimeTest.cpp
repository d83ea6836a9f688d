#include "platform/DateTime.h"

#include <gtest/gtest.h>

namespace {

using platform::DateTime;
using platform::DateTimeKind;

TEST(DateTime, CivilFieldsRoundTrip) {
    struct Case {
        int year, month, day, hour, minute, second;
    };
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
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1).Ticks(), 621355968000000000LL);
}

TEST(DateTime, ComparisonsIgnoreTheKind) {
    const auto local = DateTime::FromDate(2026, 5, 1, DateTimeKind::Local);
    const auto plain = DateTime::FromDate(2026, 5, 1);
    EXPECT_EQ(local, plain);
    EXPECT_LT(plain, local.AddDays(1));
    EXPECT_EQ(local.AddHours(30).Date(), DateTime::FromDate(2026, 5, 2));
}

} // namespace
