#include "platform/system/SystemClock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

constexpr std::int64_t UNIX_EPOCH_TICKS = 719162LL * DateTime::TICKS_PER_DAY;

std::int64_t OffsetSecondsAt(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

} // namespace

DateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch());
    const std::int64_t utcTicks = UNIX_EPOCH_TICKS + sinceEpoch.count() / 100;
    return ToLocal({utcTicks, DateTimeKind::Utc});
}

std::int64_t SystemClock::UtcOffsetTicks(const DateTime& local) const {
    // The offset is looked up at the UTC instant that the standard offset gives; around a change of
    // offset the second lookup settles on the side the local time falls on.
    const std::time_t guess =
        static_cast<std::time_t>((local.Ticks() - UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND);
    const std::int64_t first = OffsetSecondsAt(guess);
    const std::int64_t second = OffsetSecondsAt(guess - static_cast<std::time_t>(first));
    return second * DateTime::TICKS_PER_SECOND;
}

DateTime SystemClock::ToLocal(const DateTime& utc) const {
    const std::time_t t =
        static_cast<std::time_t>((utc.Ticks() - UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND);
    return {utc.Ticks() + OffsetSecondsAt(t) * DateTime::TICKS_PER_SECOND, DateTimeKind::Local};
}

} // namespace platform
