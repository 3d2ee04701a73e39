// The local date and time. The real clock reads the system's; a started clock begins at
// a chosen time, which then runs with real time in a window, or moves by the game's
// fixed steps headless (so a headless run is repeatable).
#pragma once

#include <chrono>

#include "engine/core/DateTime.h"

namespace gw {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

// The system's local time.
class SystemClock : public Clock {
public:
    DateTime Now() const override;
};

// Starts at a given time and runs with real (monotonic) time from then on.
class StartedClock : public Clock {
public:
    explicit StartedClock(DateTime start);
    DateTime Now() const override;

private:
    DateTime start_;
    std::chrono::steady_clock::time_point startedAt_;
};

// Moves only when told: headless runs advance it by each frame's real-time step.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime start) : start_(start) {}
    DateTime Now() const override;
    void Advance(double seconds) { elapsed_ += seconds; }
    double Elapsed() const { return elapsed_; }

private:
    DateTime start_;
    double elapsed_ = 0.0;  // fractions add up over many 1/60 s steps
};

// The clock the game reads; the system's until another is installed (not owned).
Clock& LocalClock();
void SetLocalClock(Clock* clock);

}  // namespace gw
