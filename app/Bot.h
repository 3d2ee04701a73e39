// The bot: plays the game in a built scene as a player would, headless.
#pragma once

#include "app/CommandLine.h"

namespace gw {
class Scene;
// Plays from the current save; prints "level N: S stars, +C coins" per passed level.
int RunBot(Scene& scene, const Options& options);
}  // namespace gw
