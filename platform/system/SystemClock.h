#pragma once

#include "platform/Services.h"

namespace platform {

/// The machine's clock and time zone.
class SystemClock : public IClock {
public:
    DateTime Now() const override;
    std::int64_t UtcOffsetTicks(const DateTime& local) const override;
    DateTime ToLocal(const DateTime& utc) const override;
};

} // namespace platform
