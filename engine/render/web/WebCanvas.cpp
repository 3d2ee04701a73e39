/*
 * Makes the WebGL 2 context on the page's canvas and keeps its drawing buffer at the size shown on
 * screen. Open ends with a first FollowPageSize, so both sizes are set before the first frame.
 */
#include "engine/render/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace gw {

WebCanvas::~WebCanvas() {
    if (context_) emscripten_webgl_destroy_context(context_);
}

bool WebCanvas::Open(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = false;
    // The page's own framebuffer is multisampled and resolved by the browser as it shows
    // the frame (the renderer's resolve into it would need the page's pixel format).
    attributes.antialias = true;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context_ = emscripten_webgl_create_context(kSelector, &attributes);
    if (context_ <= 0) {
        // Failure may leave a negative value, which the destructor would take for a context to
        // destroy.
        context_ = 0;
        error = "it has no WebGL 2";
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    FollowPageSize();
    return true;
}

void WebCanvas::FollowPageSize() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kSelector, &cssWidth, &cssHeight);
    const double ratio = std::min(emscripten_get_device_pixel_ratio(), kMaxPixelRatio);
    // Set before the early return below, as it can change alone: 800 CSS pixels at ratio 1 and 400
    // at ratio 2 both want 800 device pixels.
    cssSize_ = {std::max(1, static_cast<int>(std::lround(cssWidth))),
                std::max(1, static_cast<int>(std::lround(cssHeight)))};
    const glm::ivec2 wanted = {std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                               std::max(1, static_cast<int>(std::lround(cssHeight * ratio)))};
    // Setting a canvas's size clears it even when the size is the same, so it is set only on a
    // change. A 390 x 844 canvas at ratio 3 is capped to 2 and gets 780 x 1688.
    if (wanted == drawableSize_) return;
    emscripten_set_canvas_element_size(kSelector, wanted.x, wanted.y);
    drawableSize_ = wanted;
}

}  // namespace gw
