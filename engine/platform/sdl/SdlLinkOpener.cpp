/*
 * Checks a link, logs it and hands it to SDL, returning false when either the check or SDL turns
 * it down.
 */
#include "engine/platform/sdl/SdlLinkOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/LoggedLinkOpener.h"

namespace gw {

bool SdlLinkOpener::Open(const std::string& url) {
    if (!CheckLinkBeforeOpening(url)) return false;
    Log("open " + url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log(std::string("could not open the link: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace gw
