#include "Platform/Os/Clock.h"

#include <chrono>
#include <ctime>

namespace os {
namespace {

std::optional<int64_t> stoppedAt;

template <class Clock>
int64_t Milliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

int64_t Now() {
    return stoppedAt ? *stoppedAt : Milliseconds<std::chrono::system_clock>();
}

LocalTime LocalNow() {
    return ToLocalTime(Now());
}

LocalTime ToLocalTime(int64_t time) {
    const std::time_t seconds = time / 1000;
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return {parts.tm_year + 1900,         parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
            static_cast<int>(time % 1000)};
}

int64_t FromLocalTime(const LocalTime& time) {
    std::tm parts{.tm_sec = time.second,
                  .tm_min = time.minute,
                  .tm_hour = time.hour,
                  .tm_mday = time.day,
                  .tm_mon = time.month - 1,
                  .tm_year = time.year - 1900,
                  .tm_isdst = -1};
    return std::mktime(&parts) * int64_t{1000} + time.millisecond;
}

void SetClock(std::optional<LocalTime> time) {
    stoppedAt = time ? std::optional(FromLocalTime(*time)) : std::nullopt;
}

int64_t TickCount() {
    return Milliseconds<std::chrono::steady_clock>();
}

}  // namespace os
