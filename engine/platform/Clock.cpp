#include "engine/platform/Clock.h"

#include <cmath>
#include <ctime>

namespace gw {

DateTime SystemClock::Now() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
}

StartedClock::StartedClock(DateTime start)
    : start_(start), startedAt_(std::chrono::steady_clock::now()) {}

DateTime StartedClock::Now() const {
    auto elapsed = std::chrono::steady_clock::now() - startedAt_;
    return start_.AddSeconds(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
}

DateTime ManualClock::Now() const {
    // 60 steps of 1/60 s add up to a hair under one second in floating point.
    return start_.AddSeconds(static_cast<int64_t>(std::floor(elapsed_ + 1e-6)));
}

}  // namespace gw
