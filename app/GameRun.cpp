#include "app/GameRun.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/economy/CoinManager.h"

namespace gw {
namespace {

// Everything the game reads of the run before its scene exists.
Scene& SetUp(const Options& options, Platform* platform, std::unique_ptr<Scene>& owned) {
    if (platform) InstallRunServices(platform->Services());
    Random::Seed(options.seed);
    GameManager::developerKeys = options.dev;
    // A script can check the lines logged while the scene is built (the music starting).
    if (!options.script.empty()) SetLogCapture(true);
    owned = std::make_unique<Scene>();
    return *owned;
}

}  // namespace

GameRun::GameRun(const Options& options, Platform* platform)
    : GameRun(options, platform, GameSceneFor(options)) {}

GameRun::Builder GameSceneFor(const Options& options) {
    return [levelFile = options.levelFile, levelCode = options.levelCode](Scene& scene) {
        BuildGameScene(scene);
        if (!levelFile.empty()) PlayLevelFileAtStart(scene, levelFile);
        if (!levelCode.empty()) PlayShareCodeAtStart(scene, levelCode);
    };
}

GameRun::GameRun(const Options& options, Platform* platform, const Builder& build)
    : ownSession_(std::make_unique<Session>()),
      session_(*ownSession_),
      inSession_(session_),
      scene_(SetUp(options, platform, owned_)) {
    build(scene_);
    RunOn(platform);  // once the scene is built, so house ads show over all of it
}

GameRun::GameRun(Scene& scene, Platform* platform)
    : session_(Session::Current()), inSession_(session_), scene_(scene) {
    RunOn(platform);
}

// Rewards whose coins are still in the air are paid now: quitting never loses them. The
// scene goes while its session is current, so what it lets go of is its own.
GameRun::~GameRun() {
    const Session::Use in(session_);
    Guarded("quitting", [] { CoinManager::PayAllOwed(); });
    owned_.reset();
}

void GameRun::RunOn(Platform* platform) {
    platform_ = platform;
    if (!platform_) return;
    platform_->AttachScene(scene_);
    platformFrame_ = [this] { platform_->Frame(scene_.time.unscaledDeltaTime); };
}

void GameRun::Step() {
    const Session::Use in(session_);  // runs side by side each step in their own
    {
        // What the frame sets (an earner's payment, a purchase's coins and record, a
        // pass's keys) is saved in one commit when the step ends: a kill loses at most
        // the frame that was running, never a part of one.
        PrefTransaction frame;
        scene_.Step(platformFrame_);
    }
    if (afterStep_) afterStep_();
}

void GameRun::Step(long long frames) {
    for (long long i = 0; i < frames; ++i) Step();
}

void GameRun::SetAfterStep(std::function<void()> afterStep) {
    afterStep_ = std::move(afterStep);
}

void GameRun::FirstFrameShown() {
    const Session::Use in(session_);
    if (platform_) platform_->FirstFrameShown();
}

}  // namespace gw
