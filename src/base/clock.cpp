/*
 * Supplies the engine's current time from the system clock unless a test installed another Clock.
 * MonotonicMs reads the steady clock, which SetEngineClock never affects.
 */
#include "base/clock.h"

#include <chrono>

#include <time.h>

#include "base/dates.h"

namespace quillop {

namespace {

class SystemClock final : public Clock {
public:
    double Now() const override {
        struct timespec ts {};
        clock_gettime(CLOCK_REALTIME, &ts);
        // The nanoseconds become a fraction of a day: 86400 s × 1e9 ns. For example, half a second
        // adds 5e8 / 8.64e13, which is about 5.8e-6 days.
        return DateTimeFromTime(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 86400e9;
    }
};

const SystemClock kSystemClock;
const Clock* installed = nullptr;

}  // namespace

// The installed clock is not owned; it must outlive every call made while it is installed.
const Clock& EngineClock() { return installed != nullptr ? *installed : kSystemClock; }

void SetEngineClock(const Clock* clock) { installed = clock; }

int64_t MonotonicMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace quillop
