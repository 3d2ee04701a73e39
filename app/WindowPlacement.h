// How the game window starts and what the window itself answers: the size the player
// left it at (unless --size says otherwise), fullscreen as the settings say, and F11 or
// Alt+Enter to switch fullscreen.
#pragma once

#include <glm/glm.hpp>

#include "app/CommandLine.h"

union SDL_Event;

namespace gw {

inline constexpr const char* kWindowWidthKey = "windowWidth";
inline constexpr const char* kWindowHeightKey = "windowHeight";

// --size when given, else the stored size when it is a size a window can have (a bad
// one is said in one line and forgotten), else the default.
glm::ivec2 StartWindowSize(const Options& options);
// Stores the window's size for the next start (window points, not fullscreen).
void RememberWindowSize(glm::ivec2 size);
// F11, or Enter with Alt held.
bool IsFullscreenToggle(const SDL_Event& event);

}  // namespace gw
