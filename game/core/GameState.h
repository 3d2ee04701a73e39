// What the whole game shares about its run: which input counts and how a level starts.
#pragma once

#include <cstdint>

enum class GameState : int32_t {
    Menu = 0,  // the menu is up; swipes are ignored
    Play = 1,  // a level is being played; swipes on visitors count
    Pass = 2,  // the level played last has been passed; a second pass is refused
};

enum class GameMode : int32_t {
    Normal = 0,   // an inspection level
    Special = 1,  // a choice level
};

const char* GameStateName(GameState state);
