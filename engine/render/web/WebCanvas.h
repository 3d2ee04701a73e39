// The page's canvas with a WebGL 2 context, multisampled by the browser itself (so the
// renderer draws straight into it, its own multisampling off). The page lays the canvas
// over the whole browser window; each frame the drawing buffer follows the canvas's size
// on screen in device pixels, and the renderer fits the game into it as in the window.
// Past two device pixels per CSS pixel the buffer stays at two (the browser scales it up):
// a phone at three would shade and multisample more than twice the pixels for a picture
// that looks the same at arm's length, its text still drawn at twice its CSS size.
#pragma once

#include <string>

#include <glm/glm.hpp>

namespace gw {

class WebCanvas {
public:
    // The CSS selector of the page's canvas.
    static constexpr const char* kSelector = "#canvas";
    // The most device pixels drawn per CSS pixel.
    static constexpr double kMaxPixelRatio = 2.0;

    WebCanvas() = default;
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // False when the browser has no WebGL 2, with why ("it has no WebGL 2").
    bool Open(std::string& error);
    // Matches the drawing buffer to the canvas's size on screen; call before drawing.
    void FollowPageSize();

    glm::ivec2 WindowSize() const { return cssSize_; }          // CSS pixels, what events report
    glm::ivec2 DrawableSize() const { return drawableSize_; }  // what GL draws

private:
    int context_ = 0;
    glm::ivec2 cssSize_{1, 1};
    glm::ivec2 drawableSize_{1, 1};
};

}  // namespace gw
