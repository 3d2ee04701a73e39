// What the game asks of whatever draws it (a window, a page): portraits for the ID cards and
// the screenshots it takes. Installed together for as long as this lives, then taken out
// together, so nothing reaches a renderer that is gone.
#pragma once

#include "engine/render/Portraits.h"
#include "engine/render/ScreenGrab.h"

namespace gw {

class DrawServices {
public:
    DrawServices(PortraitStudio& portraits, ScreenGrabber& screen) {
        SetPortraits(&portraits);
        SetScreen(&screen);
    }
    ~DrawServices() {
        SetPortraits(nullptr);
        SetScreen(nullptr);
    }
    DrawServices(const DrawServices&) = delete;
    DrawServices& operator=(const DrawServices&) = delete;
};

}  // namespace gw
