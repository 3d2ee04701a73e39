#include "app/Bot.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace gw {

int RunBot(Scene& scene, const Options& options) {
    Log("gatewatch: the bot has no levels to play yet");
    for (long long i = 0; i < options.frames.value_or(600); ++i) scene.Step();
    return 0;
}

}  // namespace gw
