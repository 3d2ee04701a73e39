// SDL events to the scene's input: the mouse and the first touch as the one pointer,
// in reference-canvas pixels through the letterbox; a second finger is ignored.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Input.h"

union SDL_Event;

namespace gw {

class SdlInput {
public:
    // Feeds one event; true when it was pointer or key input.
    bool Handle(const SDL_Event& event, Input& input, glm::ivec2 windowSize,
                glm::ivec2 drawableSize);

private:
    bool mouseDown_ = false;
    bool touching_ = false;
    int64_t finger_ = 0;
};

// The game's key for an SDL key code (Key::None for the rest).
Key KeyFromSdl(int32_t keycode);

}  // namespace gw
