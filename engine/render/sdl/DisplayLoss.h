// When the display a window is on goes away (its server stops, the connection breaks),
// the window system's library ends the process with exit() from inside whatever call
// noticed it, on the main thread. The game instead says so in one line, runs its last
// words (saving what it still holds) and ends at once, leaving nothing to wait for.
#pragma once

#include <functional>

namespace gw {

// Installs the ending for the display SDL's video is connected to (X11; nothing for
// other drivers). Call once the window is open; `lastWords` runs on the main thread.
void EndWhenTheDisplayGoes(std::function<void()> lastWords);

}  // namespace gw
