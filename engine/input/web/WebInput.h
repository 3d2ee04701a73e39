// The page's events to the scene's input: the mouse and the first touch as the one
// pointer, in reference-canvas pixels through the letterbox; a second finger is ignored
// and a touch never also arrives as a mouse click. Keys come from the whole page, but the
// browser keeps its own: every key with Ctrl, Alt or Meta (reload, find, print, back) and
// the function keys (reload, fullscreen, developer tools) are left to it.
#pragma once

#include <string_view>

#include "engine/scene/Input.h"

namespace gw {

class WebCanvas;

class WebInput {
public:
    // Listens on the canvas (and the window, so a drag may leave the canvas) until destroyed.
    WebInput(const WebCanvas& canvas, Input& input);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Called by the page's event callbacks.
    bool Mouse(int eventType, int button, float x, float y);
    bool Touch(int eventType, long identifier, float x, float y);
    // True when the game took the key (the browser then does nothing with it).
    bool KeyDown(std::string_view code, bool repeat, bool withModifier);

private:
    glm::vec2 ToCanvas(float x, float y) const;

    const WebCanvas& canvas_;
    Input& input_;
    bool mouseDown_ = false;
    bool touching_ = false;
    long finger_ = 0;
};

// The game's key for a DOM KeyboardEvent.code ("KeyF", "Digit1", "ArrowLeft", "F5").
Key KeyFromDomCode(std::string_view code);

}  // namespace gw
