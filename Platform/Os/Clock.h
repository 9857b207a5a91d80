// The wall clock, which tests can set. A time is a count of milliseconds since 1970.
#pragma once

#include <cstdint>
#include <optional>

namespace os {

inline constexpr int64_t kMillisecondsPerDay = 24 * 60 * 60 * 1000;

struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

int64_t Now();
LocalTime LocalNow();
LocalTime ToLocalTime(int64_t time);
int64_t FromLocalTime(const LocalTime& time);

// Stops the clock at the given time; nothing lets it run again.
void SetClock(std::optional<LocalTime> time);

// Milliseconds of a clock that only goes forward and cannot be set, for intervals.
int64_t TickCount();

}  // namespace os
