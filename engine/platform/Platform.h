// What a run of the game asks of the platform it runs on (a desktop window, headless, a
// web page), whichever it is. The run attaches its scene and calls Frame once for every
// frame it steps, after the frame steps and before timers and tweens advance.
#pragma once

#include "engine/platform/PlatformServices.h"

namespace gw {

class Scene;

class Platform {
public:
    virtual ~Platform() = default;

    // The scene the platform shows what it draws itself in (house ads); a second call for
    // the same scene changes nothing.
    virtual void AttachScene(Scene& scene) = 0;
    // One frame has passed: realSeconds of real time.
    virtual void Frame(float realSeconds) = 0;
    // The window or page shows its first frame: what may wait until then (sound) starts.
    virtual void FirstFrameShown() = 0;
    // The services the platform opened (its store, clock, ads...), which its run reaches
    // before any other; none by default.
    virtual PlatformServices Services() const { return {}; }
};

}  // namespace gw
