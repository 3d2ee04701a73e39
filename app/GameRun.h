// One run of the game: set up once (the random seed, the developer keys, the scene with
// what it shows built in it, the platform it runs on) and stepped frame by frame. The
// window, the web page, the headless run, the scripts, the bot and the content check each
// drive a GameRun; nothing else steps a scene of the game. A run owns the session its
// game keeps its state in: two runs in one process never share it.
#pragma once

#include <functional>
#include <memory>

#include "app/CommandLine.h"
#include "engine/core/Session.h"

namespace gw {

class Scene;
class Platform;

class GameRun {
public:
    using Builder = std::function<void(Scene&)>;

    // Sets the run up as the options say and builds its scene with `build` (the game's
    // scene unless given another). The platform, when there is one, follows its frames.
    GameRun(const Options& options, Platform* platform);
    GameRun(const Options& options, Platform* platform, const Builder& build);
    // Drives a scene that was built and set up elsewhere (a test's own fixture), in the
    // session it was built in.
    explicit GameRun(Scene& scene, Platform* platform = nullptr);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    Scene& GetScene() const { return scene_; }
    Session& GetSession() const { return session_; }

    // One frame at the fixed step, in the run's session, with the platform's frame work after the frame steps
    // and before timers advance; then what runs after every frame. The store's sets of
    // the step are one transaction, saved when the step ends.
    void Step();
    void Step(long long frames);
    // Runs after every frame the run steps: a window draws the pictures the game asked
    // for there, a benchmark draws the frame. Empty for nothing.
    void SetAfterStep(std::function<void()> afterStep);
    // The window or page shows the run's first frame.
    void FirstFrameShown();

private:
    void RunOn(Platform* platform);

    std::unique_ptr<Session> ownSession_;  // when the run built its scene
    Session& session_;
    Session::Use inSession_;  // current from the run's start to its end
    std::unique_ptr<Scene> owned_;  // the scene, when the run built it
    Scene& scene_;
    Platform* platform_ = nullptr;
    std::function<void()> platformFrame_;  // empty without a platform
    std::function<void()> afterStep_;
};

// The game's scene, with what the options add to it (a level file played at once).
GameRun::Builder GameSceneFor(const Options& options);

}  // namespace gw
