/*
 * Chooses the opening window size from the options or the stored prefs, keeps the last size for
 * the next start, and recognises the fullscreen keys. Reading and storing share one range check,
 * 90x160 to 16384x16384, so RememberWindowSize never stores a size that StartWindowSize would turn
 * down.
 */
#include "app/WindowPlacement.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"

namespace gw {
namespace {

// The sizes --size takes.
bool IsWindowSize(int w, int h) { return w >= 90 && h >= 160 && w <= 16384 && h <= 16384; }

}  // namespace

glm::ivec2 StartWindowSize(const Options& options) {
    const glm::ivec2 given(options.width, options.height);
    PrefStore& prefs = Prefs();
    if (options.sizeGiven || !prefs.HasKey(kWindowWidthKey) || !prefs.HasKey(kWindowHeightKey))
        return given;
    const glm::ivec2 stored(prefs.GetInt(kWindowWidthKey), prefs.GetInt(kWindowHeightKey));
    if (IsWindowSize(stored.x, stored.y)) return stored;
    Log("prefs: the window size " + std::to_string(stored.x) + "x" + std::to_string(stored.y) +
        " is no size a window can have; the window opens at " + std::to_string(given.x) + "x" +
        std::to_string(given.y));
    // A stored 50x800 fails as a pair, so both keys are replaced, not just the width.
    prefs.SetInt(kWindowWidthKey, given.x);
    prefs.SetInt(kWindowHeightKey, given.y);
    return given;
}

void RememberWindowSize(glm::ivec2 size) {
    if (!IsWindowSize(size.x, size.y)) return;
    PrefStore& prefs = Prefs();
    if (prefs.GetInt(kWindowWidthKey) != size.x) prefs.SetInt(kWindowWidthKey, size.x);
    if (prefs.GetInt(kWindowHeightKey) != size.y) prefs.SetInt(kWindowHeightKey, size.y);
}

bool IsFullscreenToggle(const SDL_Event& e) {
    // Repeats are dropped so that holding F11 switches once instead of flipping back and forth.
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    const SDL_Keycode k = e.key.keysym.sym;
    return k == SDLK_F11 ||
           ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT) != 0);
}

}  // namespace gw
