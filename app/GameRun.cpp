#include "app/GameRun.h"

#include "engine/platform/Log.h"
#include "engine/platform/sdl/DesktopPlatform.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"

namespace gw {
namespace {

// Everything the game reads of the run before its scene exists.
Scene& SetUp(const Options& options, std::unique_ptr<Scene>& owned) {
    Random::Seed(options.seed);
    GameManager::developerKeys = options.dev;
    // A script can check the lines logged while the scene is built (the music starting).
    if (!options.script.empty()) SetLogCapture(true);
    owned = std::make_unique<Scene>();
    return *owned;
}

}  // namespace

GameRun::GameRun(const Options& options) : GameRun(options, BuildGameScene) {}

GameRun::GameRun(const Options& options, const Builder& build) : scene_(SetUp(options, owned_)) {
    build(scene_);
    // The stepped clock, house ads and device patterns follow this scene's frames.
    if (auto* platform = DesktopPlatform::Current()) platform->AttachScene(scene_);
}

GameRun::GameRun(Scene& scene) : scene_(scene) {}

GameRun::~GameRun() = default;

void GameRun::Step() {
    scene_.Step();
    if (afterStep_) afterStep_();
}

void GameRun::Step(long long frames) {
    for (long long i = 0; i < frames; ++i) Step();
}

void GameRun::SetAfterStep(std::function<void()> afterStep) {
    afterStep_ = std::move(afterStep);
}

}  // namespace gw
