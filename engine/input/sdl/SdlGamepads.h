// Game controllers through SDL's GameController API, plugged in and out while the game
// runs, as keys of the game: the D-pad or the left stick sideways gives Left and Right,
// up and down Up and Down (the focus), A presses (Enter), B goes back (Escape) and Start
// pauses (Key::Pause).
#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/Input.h"

union SDL_Event;
struct _SDL_GameController;

namespace gw {

class SdlGamepads {
public:
    // A stick pushed past this share of its travel is a press; it must come back inside
    // the second share before it presses again.
    static constexpr float kPush = 0.6f;
    static constexpr float kRelease = 0.3f;

    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Feeds one event; true when it was a controller's.
    bool Handle(const SDL_Event& event, Input& input);
    size_t Count() const { return pads_.size(); }

private:
    struct Pad {
        _SDL_GameController* controller = nullptr;
        int stickSide = 0;  // -1 held left, 1 held right, 0 in the middle
    };
    std::map<int32_t, Pad> pads_;  // by joystick instance id
    bool subsystemUp_ = false;
};

// The game's key for a controller button (Key::None for the rest).
Key KeyFromPadButton(int button);

}  // namespace gw
