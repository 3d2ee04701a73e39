// The bot: plays the game in a run's scene as a player would, headless.
#pragma once

#include "app/CommandLine.h"

namespace gw {
class GameRun;
// Plays from the current save; prints "level N: S stars, +C coins" per passed level.
int RunBot(GameRun& run, const Options& options);
}  // namespace gw
