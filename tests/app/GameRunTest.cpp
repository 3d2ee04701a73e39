#include "app/GameRun.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Scene.h"
#include "tests/support/CommitRecorder.h"

namespace gw::test {
namespace {

using Events = std::vector<std::string>;

// A platform that writes down what the run asks of it, in the order of the frame.
class RecordingPlatform : public Platform {
public:
    explicit RecordingPlatform(Events& events) : events_(events) {}
    void AttachScene(Scene& scene) override {
        events_.push_back("attach " + std::to_string(scene.Root().ChildCount()));
    }
    void Frame(float realSeconds) override {
        // Throws before anything is written down, so a failing frame leaves no platform entry in
        // the list.
        if (failing) throw std::runtime_error("the sound device is gone");
        events_.push_back("platform " + std::to_string(static_cast<int>(realSeconds * 600.0f)));
    }
    void FirstFrameShown() override { events_.push_back("first frame"); }
    bool failing = false;

private:
    Events& events_;
};

class Stepper : public Component {
public:
    Events* events = nullptr;

protected:
    void OnUpdate() override { events->push_back("frame step"); }
};

class GameRunTest : public ::testing::Test {
protected:
    GameRunTest() {
        scene.CreateObject("stepper")->Add<Stepper>()->events = &events;
    }
    // One frame, with a timer that is due in it.
    void StepWithATimer(GameRun& run) {
        // A zero delay makes the timer due in the very next step. It fires once, so each frame
        // needs a new one.
        scene.timers.After(0.0f, nullptr, [this] { events.push_back("timer"); });
        run.Step();
    }
    // Declared before platform and scene, since the platform holds a reference to it and the
    // stepper a pointer; it is therefore destroyed after both.
    Events events;
    RecordingPlatform platform{events};
    Scene scene;
};

TEST_F(GameRunTest, ThePlatformsFrameRunsOncePerFrameAfterTheFrameStepsAndBeforeTheTimers) {
    std::optional<GameRun> run(std::in_place, scene, &platform);
    StepWithATimer(*run);
    StepWithATimer(*run);
    run->FirstFrameShown();
    // realSeconds is a tenth of a frame's length in tenths: 1/60 s is 10.
    EXPECT_EQ(events, (Events{"attach 1", "frame step", "platform 10", "timer", "frame step",
                              "platform 10", "timer", "first frame"}));

    events.clear();
    run.reset();
    scene.Step();  // the scene outlives its run: the platform is no longer stepped
    EXPECT_EQ(events, Events{"frame step"});
}

TEST_F(GameRunTest, AFailingPlatformFrameIsLoggedAndTheFrameGoesOn) {
    GameRun run(scene, &platform);
    platform.failing = true;
    SetLogCapture(true);
    SetLogQuiet(true);
    StepWithATimer(run);
    SetLogQuiet(false);
    const std::vector<std::string> lines = TakeCapturedLog();
    SetLogCapture(false);
    EXPECT_EQ(events, (Events{"attach 1", "frame step", "timer"}));
    EXPECT_EQ(lines, std::vector<std::string>{"exception in frame step: the sound device is gone"});
}

TEST_F(GameRunTest, ARunThatBuildsItsSceneAttachesThePlatformOnceItIsBuilt) {
    // This run steps a scene of its own, not the fixture's, so no frame step entry is expected.
    // The count of 2 shows that both objects existed before the platform was attached.
    GameRun run(Options{}, &platform, [](Scene& built) {
        built.CreateObject("one");
        built.CreateObject("two");
    });
    run.Step();
    EXPECT_EQ(events, (Events{"attach 2", "platform 10"}));
}

// A frame's sets, in its steps and its timers, are one commit; a set outside a frame is
// saved at once. A frame step that throws still ends its commit.
class Setter : public Component {
public:
    int frame = 0;

protected:
    void OnUpdate() override {
        ++frame;
        Prefs().SetString("coinKey", std::to_string(frame * 10));
        Prefs().SetInt("dataJsonKey", frame);
        if (frame == 2) throw std::runtime_error("a handler failed");
    }
};

TEST_F(GameRunTest, AFramesSetsAreOneCommitAtTheEndOfTheStep) {
    CommitRecorder store;
    SetPrefs(&store);
    SetLogCapture(true);
    SetLogQuiet(true);
    scene.CreateObject("setter")->Add<Setter>();
    {
        GameRun run(scene, &platform);
        store.SetInt("before", 1);
        scene.timers.After(0.0f, nullptr, [] { Prefs().SetInt("timer", 1); });
        run.Step();
        run.Step();  // throws after its sets
        EXPECT_FALSE(store.InBatch());
        store.SetInt("after", 1);
    }
    SetLogQuiet(false);
    SetLogCapture(false);
    SetPrefs(nullptr);
    EXPECT_EQ(store.commits, (std::vector<std::vector<std::string>>{
                                 {"before"}, {"coinKey", "dataJsonKey", "timer"},
                                 {"coinKey", "dataJsonKey"}, {"after"}}));
}

}  // namespace
}  // namespace gw::test
