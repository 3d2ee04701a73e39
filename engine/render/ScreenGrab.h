// Screenshots the game asks for (store pictures on a desktop build): the picture is
// taken at the end of the frame, when it has been drawn. In a window that is the whole
// window as shown; headless there is no screen, so a plain picture of the reference
// canvas's size stands in, which keeps numbering and file handling testable.
#pragma once

#include <string>

#include <glm/glm.hpp>

namespace gw {

class ScreenGrabber {
public:
    virtual ~ScreenGrabber() = default;
    // The size in pixels that a capture has.
    virtual glm::ivec2 ScreenSize() const = 0;
    // Writes a PNG of the screen to `path` once this frame is drawn.
    virtual void CaptureAtEndOfFrame(const std::string& path) = 0;
};

// The grabber in use: the window's, or the headless stand-in.
ScreenGrabber& Screen();
// The window installs its own (null puts the stand-in back).
void SetScreen(ScreenGrabber* grabber);

}  // namespace gw
