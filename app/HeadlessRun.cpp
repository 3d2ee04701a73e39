#include "app/Bot.h"
#include "app/Runs.h"
#include "app/ScriptRunner.h"
#include "engine/platform/Log.h"
#include "engine/platform/sdl/DesktopPlatform.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PaintedSprite.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"

namespace gw {

namespace {
// Without --frames a plain headless run shows ten seconds of game time.
constexpr long long kDefaultHeadlessFrames = 600;
}  // namespace

int RunHeadless(const Options& options) {
    // Nothing is drawn: the scene keeps the names, sizes and slots of its pictures and
    // meshes, which is all that scripts and the bot read.
    SetPainting(Painting::Never);
    Random::Seed(options.seed);
    GameManager::developerKeys = options.dev;
    // A script can check the lines logged while the scene is built (the music starting).
    if (!options.script.empty()) SetLogCapture(true);
    Scene scene;
    BuildGameScene(scene);
    // The stepped clock, house ads and device patterns follow this scene's frames.
    if (auto* platform = DesktopPlatform::Current()) platform->AttachScene(scene);
    if (!options.script.empty()) return RunScript(scene, options.script);
    if (options.autoplay) return RunBot(scene, options);
    const long long frames = options.frames.value_or(kDefaultHeadlessFrames);
    for (long long i = 0; i < frames; ++i) scene.Step();
    return 0;
}

}  // namespace gw
