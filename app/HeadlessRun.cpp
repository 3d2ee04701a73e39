#include "app/Bot.h"
#include "app/GameRun.h"
#include "app/Runs.h"
#include "app/ScriptRunner.h"
#include "engine/ui/PaintedSprite.h"

namespace gw {

namespace {
// Without --frames a plain headless run shows ten seconds of game time.
constexpr long long kDefaultHeadlessFrames = 600;
}  // namespace

int RunHeadless(const Options& options, Platform& platform) {
    // Nothing is drawn: the scene keeps the names, sizes and slots of its pictures and
    // meshes, which is all that scripts and the bot read.
    SetPainting(Painting::Never);
    GameRun run(options, &platform);
    if (!options.script.empty()) return RunScript(run, options.script);
    if (options.autoplay) return RunBot(run, options);
    run.Step(options.frames.value_or(kDefaultHeadlessFrames));
    return 0;
}

}  // namespace gw
