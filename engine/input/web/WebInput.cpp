/*
 * Takes mouse, touch and key events from the browser and passes them to the input. The C callbacks
 * get the WebInput back from the user-data pointer and call its methods, whose results tell the
 * browser whether to skip its own handling; touches are the exception and skip it whatever the
 * result. Mouse and touch lock each other out through mouseDown_ and touching_, so a press and its
 * release come from the same source. The listeners are set and cleared with the object's lifetime.
 */
#include "engine/input/web/WebInput.h"

#include <emscripten/html5.h>

#include "engine/render/Letterbox.h"
#include "engine/render/web/WebCanvas.h"

namespace gw {
namespace {

const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;
constexpr int kLeftButton = 0;

// The page lays the canvas over the whole window, so client coordinates are canvas ones.
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* input) {
    return static_cast<WebInput*>(input)->Mouse(type, e->button, static_cast<float>(e->clientX),
                                                static_cast<float>(e->clientY));
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* input) {
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list holds the touches still down as well as those that caused the event, so
        // unchanged ones are passed over.
        if (t.isChanged)
            static_cast<WebInput*>(input)->Touch(type, t.identifier, static_cast<float>(t.clientX),
                                                 static_cast<float>(t.clientY));
    }
    return EM_TRUE;  // always taken: the browser would scroll, zoom or send a mouse click too
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void* input) {
    // Shift is not counted, so a shifted key still reaches the game.
    const bool withModifier = e->ctrlKey || e->altKey || e->metaKey;
    return static_cast<WebInput*>(input)->KeyDown(e->code, e->repeat, withModifier);
}

bool IsFunctionKey(Key key) {
    return key >= Key::F1 && key <= Key::F12;
}

// "KeyF" gives "F", "Digit1" gives "1" and "NumpadEnter" gives "Enter"; "F5" has no such prefix
// and stays whole. The size test keeps a code that is nothing but a prefix from becoming empty.
std::string_view WithoutPrefix(std::string_view code) {
    for (std::string_view prefix : {"Key", "Digit", "Arrow", "Numpad"})
        if (code.size() > prefix.size() && code.substr(0, prefix.size()) == prefix)
            return code.substr(prefix.size());
    return code;
}

// Sets (or, with no input, clears) every listener the game's input needs.
void Listen(WebInput* input) {
    const char* canvas = WebCanvas::kSelector;
    // A null callback makes Emscripten remove the listener, so the same calls serve both ways.
    const auto mouse = input ? OnMouse : nullptr;
    const auto touch = input ? OnTouch : nullptr;
    emscripten_set_mousedown_callback(canvas, input, EM_TRUE, mouse);
    // Moves and releases are heard on the window, else a button let go outside the canvas would
    // leave mouseDown_ set.
    emscripten_set_mousemove_callback(kWindow, input, EM_TRUE, mouse);
    emscripten_set_mouseup_callback(kWindow, input, EM_TRUE, mouse);
    emscripten_set_touchstart_callback(canvas, input, EM_TRUE, touch);
    emscripten_set_touchmove_callback(canvas, input, EM_TRUE, touch);
    emscripten_set_touchend_callback(canvas, input, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(canvas, input, EM_TRUE, touch);
    emscripten_set_keydown_callback(kWindow, input, EM_TRUE, input ? OnKey : nullptr);
}

}  // namespace

Key KeyFromDomCode(std::string_view code) {
    return KeyFromName(WithoutPrefix(code));
}

WebInput::WebInput(const WebCanvas& canvas, Input& input) : canvas_(canvas), input_(input) {
    Listen(this);
}

WebInput::~WebInput() {
    // The browser holds a plain pointer to this object, so the listeners must go before it does.
    Listen(nullptr);
}

glm::vec2 WebInput::ToCanvas(float x, float y) const {
    return WindowToCanvas({x, y}, canvas_.WindowSize(), canvas_.DrawableSize());
}

bool WebInput::Mouse(int type, int button, float x, float y) {
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (button != kLeftButton || touching_) return false;
            mouseDown_ = true;
            input_.PointerDown(ToCanvas(x, y));
            return true;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            if (touching_) return false;
            input_.PointerMove(ToCanvas(x, y));
            return false;  // the page may still use the move
        case EMSCRIPTEN_EVENT_MOUSEUP:
            // The window also reports releases whose press began elsewhere; those find mouseDown_
            // unset.
            if (button != kLeftButton || !mouseDown_) return false;
            mouseDown_ = false;
            input_.PointerUp(ToCanvas(x, y));
            return true;
        default:
            return false;
    }
}

bool WebInput::Touch(int type, long identifier, float x, float y) {
    switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            if (touching_ || mouseDown_) return false;  // one finger at a time
            touching_ = true;
            finger_ = identifier;
            input_.PointerDown(ToCanvas(x, y));
            return true;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            if (!touching_ || identifier != finger_) return false;
            input_.PointerMove(ToCanvas(x, y));
            return true;
        case EMSCRIPTEN_EVENT_TOUCHEND:
        // A cancelled touch ends as a release too, so the pointer is not left down.
        case EMSCRIPTEN_EVENT_TOUCHCANCEL:
            if (!touching_ || identifier != finger_) return false;
            touching_ = false;
            input_.PointerUp(ToCanvas(x, y));
            return true;
        default:
            return false;
    }
}

bool WebInput::KeyDown(std::string_view code, bool repeat, bool withModifier) {
    if (withModifier) return false;
    const Key key = KeyFromDomCode(code);
    if (key == Key::None || IsFunctionKey(key)) return false;
    // Repeats are still taken, or a held arrow could scroll the page, but they press nothing.
    if (!repeat) input_.KeyPressed(key);
    return true;
}

}  // namespace gw
