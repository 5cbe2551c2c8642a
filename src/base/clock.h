// The one clock of the engine. Every "now" comes from here, so tests can
// set the time.
#pragma once

#include <cstdint>

namespace quillop {

class Clock {
public:
    virtual ~Clock() = default;
    // Days since 1899-12-30, local time, with the time of day as fraction.
    virtual double Now() const = 0;
};

// A clock that stands still until it is set or moved.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double now = 0) : now_(now) {}
    double Now() const override { return now_; }
    void Set(double now) { now_ = now; }
    void Advance(double days) { now_ += days; }

private:
    double now_;
};

// The clock in use: the system clock unless one was installed.
const Clock& EngineClock();
// Installs `clock` (not owned; nullptr puts the system clock back).
void SetEngineClock(const Clock* clock);
inline double Now() { return EngineClock().Now(); }

// Milliseconds of the monotonic clock, for delays and time limits that must
// not follow the engine clock (which tests stop and users change).
int64_t MonotonicMs();

}  // namespace quillop
