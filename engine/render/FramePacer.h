// How the window turns real time into fixed game steps: real time is owed to the game
// and paid out in whole 1/60 s steps, at most a few per drawn frame, so that after a
// stall (a debugger, a slow disk) the game does not race to catch up.
#pragma once

#include "engine/scene/Time.h"

namespace gw {

class FramePacer {
public:
    static constexpr int kMaxStepsPerFrame = 6;

    // The first frame shown is already a stepped one.
    FramePacer() = default;

    // Starts a frame with the real time that passed since the previous one.
    void BeginFrame(double realSeconds);
    // True while one more step is due in this frame.
    bool StepDue() const { return owed_ >= Time::kStep && steps_ < kMaxStepsPerFrame; }
    // Counts a step taken; after the last one allowed, the backlog is forgiven.
    void Stepped();

    int StepsThisFrame() const { return steps_; }
    // Real time until the next step is due (0 when one is due now).
    double UntilNextStep() const { return owed_ >= Time::kStep ? 0.0 : Time::kStep - owed_; }

private:
    double owed_ = Time::kStep;
    int steps_ = 0;
};

}  // namespace gw
