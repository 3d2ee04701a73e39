/*
 * Steps a scene frame by frame and checks in which frame timers fire and where tweens stand. Each
 * Step is worth 1/60 second of real time, and game time is that multiplied by timeScale, so the
 * expected values are worked out in frames. Every test has its own Scene, which holds the clock,
 * the timers and the tweens. Timer callbacks run inside Step and write to locals they capture by
 * reference.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "tests/engine/Recorder.h"

namespace gw::test {
namespace {

void StepFrames(Scene& s, int n) {
    for (int i = 0; i < n; ++i) s.Step();
}

struct TimerCase {
    const char* name;
    float timeScale;
    bool realTime;
    int framesToFire;  // -1: never within 600 frames
};

class TimerScale : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerScale, FiresOnItsClock) {
    const TimerCase& c = GetParam();
    Scene scene;
    scene.time.timeScale = c.timeScale;
    // Stays at -1 when the callback does not run, which is what the Frozen case expects.
    int firedAt = -1;
    // Reads the frame count inside the callback, so it holds the frame of firing and not the 600
    // at which stepping ends.
    auto fire = [&] { firedAt = static_cast<int>(scene.time.frameCount); };
    if (c.realTime) scene.timers.AfterRealTime(0.5f, nullptr, fire);
    else scene.timers.After(0.5f, nullptr, fire);
    StepFrames(scene, 600);
    EXPECT_EQ(firedAt, c.framesToFire);
}

// All four wait half a second: 30 frames at full speed, 60 at half speed, and none will do when
// game time stands still. Each name becomes part of a test name, so it must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, TimerScale,
                         ::testing::Values(TimerCase{"GameTime", 1.0f, false, 30},
                                           TimerCase{"HalfSpeed", 0.5f, false, 60},
                                           TimerCase{"Frozen", 0.0f, false, -1},
                                           TimerCase{"RealTimeIgnoresFreeze", 0.0f, true, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Timers, TwoPointFourSecondsIsExactly144Frames) {
    Scene scene;
    int firedAt = -1;
    // 2.4 times 60 is 144. Summing 1/60 as a float that often can drift, and an error of a single
    // frame fails this test.
    scene.timers.After(2.4f, nullptr, [&] { firedAt = static_cast<int>(scene.time.frameCount); });
    StepFrames(scene, 200);
    EXPECT_EQ(firedAt, 144);
}

TEST(Timers, RepeatingTimerFiresEachPeriodUntilCancelled) {
    Scene scene;
    int count = 0;
    TimerHandle h = scene.timers.Every(0.25f, nullptr, [&] { ++count; });
    // A period is 15 frames, so it fires in frames 15, 30, 45 and 60. The fourth falls in the very
    // last frame, and a timer late by one would count 3.
    StepFrames(scene, 60);
    EXPECT_EQ(count, 4);
    scene.timers.Cancel(h);
    // Cancel also clears the handle it is given, so the second Cancel below gets an empty one.
    EXPECT_FALSE(h);
    StepFrames(scene, 60);
    EXPECT_EQ(count, 4);
    scene.timers.Cancel(h);  // twice is harmless
}

TEST(Timers, CallbackMayCancelItselfAndAddTimers) {
    Scene scene;
    int ticks = 0, added = 0;
    // Declared before the lambda because the lambda refers to it. Every has returned and filled it
    // in by the time the first Step can fire the timer.
    TimerHandle self;
    self = scene.timers.Every(0.1f, nullptr, [&] {
        ++ticks;
        // The callback still uses its captures after cancelling itself, so its function object has
        // to stay alive until it returns. It ticks in frame 6, and the timer it adds follows six
        // frames later.
        scene.timers.Cancel(self);
        scene.timers.After(0.1f, nullptr, [&] { ++added; });
    });
    StepFrames(scene, 60);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(added, 1);
}

TEST(Timers, TimerOfADestroyedComponentNeverFires) {
    // Declared before the scene, so it is destroyed after it: the recorder may still write here
    // during teardown.
    std::vector<std::string> j;
    Scene scene;
    SceneObject* o = scene.CreateObject("o");
    auto* r = o->Add<Recorder>(j, "r");
    bool fired = false;
    TimerHandle h = r->After(0.1f, [&] { fired = true; });
    o->Destroy();
    scene.Step();  // destroyed at the end of this frame
    // The timer was due in frame 6 but is dropped together with its component in the first, not
    // merely skipped when its time comes.
    EXPECT_FALSE(scene.timers.IsActive(h));
    StepFrames(scene, 30);
    EXPECT_FALSE(fired);
}

TEST(Timers, ObjectAskedToBeDestroyedStillRunsItsTimersThatFrame) {
    std::vector<std::string> j;
    Scene scene;
    SceneObject* o = scene.CreateObject("o");
    auto* r = o->Add<Recorder>(j, "r");
    bool fired = false;
    // Due after exactly one frame, the last one the object lives through.
    r->After(1.0f / 60.0f, [&] { fired = true; });
    o->Destroy();
    scene.Step();
    EXPECT_TRUE(fired);
}

TEST(Timers, ExceptionIsLoggedAndTheNextTimerStillRuns) {
    Scene scene;
    SetLogCapture(true);
    SetLogQuiet(true);
    bool second = false;
    // Both timers come due in the same frame, so the second has to run right after the first has
    // thrown.
    scene.timers.After(0.1f, nullptr, [] { throw std::runtime_error("boom"); });
    scene.timers.After(0.1f, nullptr, [&] { second = true; });
    StepFrames(scene, 10);
    auto log = TakeCapturedLog();
    // The log switches outlast the scene. They are put back before the checks because a failing
    // ASSERT returns at once and would leave them on for later tests.
    SetLogQuiet(false);
    SetLogCapture(false);
    EXPECT_TRUE(second);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("boom"), std::string::npos);
}

TEST(Tweens, ScaleZeroFreezesAndOneMoves) {
    Scene scene;
    SceneObject* o = scene.CreateObject("o");
    scene.time.timeScale = 0.0f;
    // Created while time is frozen: 120 frames must not move it at all, hence the exact comparison
    // with zero. At scale 1 the linear move then covers 6 * 30/60 = 3 in the first half second.
    scene.tweens.MoveLocal(*o, {6, 0, 0}, 1.0f).SetEase(Ease::Linear);
    StepFrames(scene, 120);
    EXPECT_EQ(o->LocalPosition().x, 0.0f);
    scene.time.timeScale = 1.0f;
    StepFrames(scene, 30);
    EXPECT_NEAR(o->LocalPosition().x, 3.0f, 1e-3);
    StepFrames(scene, 30);
    EXPECT_FLOAT_EQ(o->LocalPosition().x, 6.0f);
}

TEST(Tweens, ZeroSecondsAppliesAtOnceAndCompletesNextFrame) {
    Scene scene;
    SceneObject* o = scene.CreateObject("o");
    bool done = false;
    // The value is applied inside Scale, but completion waits for the next step. Otherwise
    // OnComplete, chained afterwards, would be attached too late to be called.
    scene.tweens.Scale(*o, glm::vec3(0.9258f), 0.0f).OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(o->LocalScale().x, 0.9258f);
    EXPECT_FALSE(done);
    scene.Step();
    EXPECT_TRUE(done);
}

TEST(Tweens, DelayWaitsAndStartValueIsTakenWhenItStarts) {
    Scene scene;
    SceneObject* o = scene.CreateObject("o");
    scene.tweens.MoveLocal(*o, {10, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    StepFrames(scene, 15);
    o->SetLocalPosition({4, 0, 0});  // moved by someone else during the delay
    StepFrames(scene, 15);
    StepFrames(scene, 15);
    // The tween starts in frame 30 from 4, so half of its 0.5 seconds later x is 4 + (10 - 4) / 2
    // = 7. A start value taken at creation would give 5.
    EXPECT_NEAR(o->LocalPosition().x, 7.0f, 0.05f);
}

TEST(Tweens, EasesStartAtZeroAndEndAtOne) {
    // Back and bounce curves leave the straight path in between, yet they too must meet both ends,
    // or a tween would jump at its start or miss its target.
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InBack,
                   Ease::OutBack, Ease::OutBounce}) {
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-5);
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-5);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);   // pulls back first
}

TEST(Tweens, SequenceLoopsRestartFromTheFirstTween) {
    Scene scene;
    SceneObject* label = scene.CreateObject("label");
    int shrinks = 0;
    bool finished = false;
    TweenHandle seq = scene.tweens.Sequence(label);
    // One round is 30 frames of shrinking and 30 of growing, so three rounds take 180 frames, the
    // sum of the steps below. The first tween's OnComplete runs once in each round, the sequence's
    // own once at the end.
    seq.Append(scene.tweens.Scale(*label, glm::vec3(0.5f), 0.5f).OnComplete([&] { ++shrinks; }))
        .Append(scene.tweens.Scale(*label, glm::vec3(1.0f), 0.5f))
        .SetLoops(3)
        .OnComplete([&] { finished = true; });
    StepFrames(scene, 30);
    EXPECT_EQ(shrinks, 1);
    EXPECT_NEAR(label->LocalScale().x, 0.5f, 1e-3);
    StepFrames(scene, 30);
    EXPECT_NEAR(label->LocalScale().x, 1.0f, 1e-3);
    StepFrames(scene, 120);
    EXPECT_EQ(shrinks, 3);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(seq.IsActive());
}

TEST(Tweens, KillStopsWhereItStandsOrCompletes) {
    Scene scene;
    SceneObject* o = scene.CreateObject("o");
    int completions = 0;
    TweenHandle t = scene.tweens.MoveLocal(*o, {1, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    StepFrames(scene, 6);
    // Whatever the default ease has reached after six frames; the test needs no particular value,
    // only that it stays.
    float at = o->LocalPosition().x;
    t.Kill();
    StepFrames(scene, 60);
    EXPECT_EQ(o->LocalPosition().x, at);
    EXPECT_EQ(completions, 0);
    TweenHandle u = scene.tweens.MoveLocal(*o, {2, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    // Kill(true) jumps to the end value and calls OnComplete before returning, without a Step. The
    // count is 1 because the plain Kill above reported nothing.
    u.Kill(true);
    EXPECT_EQ(o->LocalPosition().x, 2.0f);
    EXPECT_EQ(completions, 1);
}

TEST(Tweens, DestroyedTargetOrOwnerEndsTheTweenSilently) {
    std::vector<std::string> j;
    Scene scene;
    SceneObject* target = scene.CreateObject("target");
    SceneObject* ownerObject = scene.CreateObject("owner");
    auto* owner = ownerObject->Add<Recorder>(j, "owner");
    bool completed = false;
    scene.tweens.Scale(*target, glm::vec3(2.0f), 0.2f);
    SceneObject* other = scene.CreateObject("other");
    // Here the target lives on and the owner of the handler dies. The tween would last 12 frames,
    // so within 30 the handler would have been called if it had survived its owner.
    scene.tweens.Scale(*other, glm::vec3(2.0f), 0.2f).OnComplete(owner, [&] { completed = true; });
    target->Destroy();
    ownerObject->Destroy();
    StepFrames(scene, 30);
    EXPECT_FALSE(completed);
    EXPECT_EQ(scene.tweens.Count(), 0u);
}

}  // namespace
}  // namespace gw::test
