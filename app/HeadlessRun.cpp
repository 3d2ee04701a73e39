#include "app/Runs.h"

#include "engine/scene/Scene.h"
#include "game/content/GameScene.h"

namespace gw {

namespace {
// Without --frames a plain headless run shows ten seconds of game time.
constexpr long long kDefaultHeadlessFrames = 600;
}  // namespace

int RunHeadless(const Options& options) {
    Scene scene;
    BuildGameScene(scene);
    const long long frames = options.frames.value_or(kDefaultHeadlessFrames);
    for (long long i = 0; i < frames; ++i) scene.Step();
    return 0;
}

}  // namespace gw
