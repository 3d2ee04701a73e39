// The bot: plays the game in a built scene as a player would, headless.
#pragma once

#include <functional>

#include "app/CommandLine.h"

namespace gw {
class Scene;
// Plays from the current save; prints "level N: S stars, +C coins" per passed level.
// `afterStep`, when given, runs after every frame the bot steps (a benchmark draws there).
int RunBot(Scene& scene, const Options& options, const std::function<void()>& afterStep = {});
}  // namespace gw
