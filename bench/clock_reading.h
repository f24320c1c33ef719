#pragma once

#include <ctime>

// A clock's time in nanoseconds: CLOCK_MONOTONIC is one for every process, so that a probe's
// reading can be set against its parent's.
[[nodiscard]] inline long long ClockNanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}
