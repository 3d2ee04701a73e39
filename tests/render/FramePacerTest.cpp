#include "engine/render/FramePacer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace gw {
namespace {

// Plays `frames` display frames of `frameSeconds` each; returns the steps per frame.
std::vector<int> Play(FramePacer& pacer, double frameSeconds, int frames) {
    std::vector<int> steps;
    for (int f = 0; f < frames; ++f) {
        pacer.BeginFrame(frameSeconds);
        while (pacer.StepDue()) pacer.Stepped();
        steps.push_back(pacer.StepsThisFrame());
    }
    return steps;
}

int Sum(const std::vector<int>& v) {
    int total = 0;
    for (int n : v) total += n;
    return total;
}

TEST(FramePacer, StepsFollowRealTimeWhateverTheDisplayRate) {
    struct Case {
        std::string name;
        double hertz;
        int maxPerFrame;
    };
    const std::vector<Case> cases = {
        {"60 Hz", 60.0, 2},
        {"30 Hz", 30.0, 3},
        {"144 Hz", 144.0, 1},
        {"a slow software renderer", 12.0, 6},
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        const int frames = static_cast<int>(c.hertz * 10.0);  // ten seconds
        std::vector<int> steps = Play(pacer, 1.0 / c.hertz, frames);
        // Ten seconds of real time are 600 steps, give or take the one owed at the start.
        EXPECT_NEAR(Sum(steps), 600, 2) << c.name;
        for (int n : steps) EXPECT_LE(n, c.maxPerFrame) << c.name;
    }
}

TEST(FramePacer, TheFirstFrameIsSteppedAndAStallIsNotMadeUp) {
    FramePacer pacer;
    pacer.BeginFrame(0.0);
    EXPECT_TRUE(pacer.StepDue());  // the first frame shown is a stepped one
    pacer.Stepped();
    EXPECT_FALSE(pacer.StepDue());
    EXPECT_NEAR(pacer.UntilNextStep(), Time::kStep, 1e-9);

    // A two-second stall: a few steps, then the game goes on from where it was.
    std::vector<int> afterStall = Play(pacer, 2.0, 1);
    EXPECT_EQ(afterStall[0], FramePacer::kMaxStepsPerFrame);
    std::vector<int> next = Play(pacer, 1.0 / 60.0, 3);
    EXPECT_LE(Sum(next), 4);
    // A clock that jumps back owes nothing.
    FramePacer backwards;
    backwards.BeginFrame(-5.0);
    int steps = 0;
    while (backwards.StepDue()) backwards.Stepped(), ++steps;
    EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace gw
