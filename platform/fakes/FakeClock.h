#pragma once

#include "platform/Services.h"

namespace platform {

/// A clock that stands still until the test moves it, in a zone with a fixed offset from UTC.
class FakeClock : public IClock {
public:
    DateTime now = DateTime::FromCivil(2026, 4, 1, 9, 0, 0, 0, DateTimeKind::Local);
    std::int64_t utcOffsetTicks = 9 * DateTime::TICKS_PER_HOUR;

    DateTime Now() const override { return {now.Ticks(), DateTimeKind::Local}; }
    std::int64_t UtcOffsetTicks(const DateTime& /*local*/) const override { return utcOffsetTicks; }
    DateTime ToLocal(const DateTime& utc) const override {
        return {utc.Ticks() + utcOffsetTicks, DateTimeKind::Local};
    }
};

} // namespace platform
