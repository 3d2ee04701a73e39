/*
 * Turns controller events into single key presses and keeps the open controllers in a map by
 * instance id. An added event opens a controller and enters it, a removed event closes and erases
 * it, and stick moves look up the entry to learn which side is already held. Button releases are
 * taken but give the game nothing.
 */
#include "engine/input/sdl/SdlGamepads.h"

#include <SDL.h>

#include <cmath>

namespace gw {

Key KeyFromPadButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Enter;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::Escape;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Pause;
        default:
            return Key::None;
    }
}

SdlGamepads::SdlGamepads() {
    // The controllers already plugged in arrive as added events.
    subsystemUp_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlGamepads::~SdlGamepads() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
    // Comes after the controllers are closed, and only answers an init that worked.
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::Handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) return true;
            // In an added event `which` is a device index, while later events carry the instance
            // id, so the map key is asked of the opened joystick.
            const int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            // Opening an open controller raises SDL's count on it, so the close below gives back
            // only the extra one.
            if (pads_.count(id)) {
                SDL_GameControllerClose(c);  // told twice of the same one
                return true;
            }
            pads_[id] = Pad{c, 0};
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto at = pads_.find(e.cdevice.which);  // here `which` is the instance id
            if (at == pads_.end()) return true;
            SDL_GameControllerClose(at->second.controller);
            pads_.erase(at);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            if (Key k = KeyFromPadButton(e.cbutton.button); k != Key::None) input.KeyPressed(k);
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return true;
            auto at = pads_.find(e.caxis.which);
            if (at == pads_.end()) return true;
            const float x = static_cast<float>(e.caxis.value) / 32767.0f;
            int& side = at->second.stickSide;
            // A value of 20000 is a share of about 0.61, so a centred stick presses Right once; at
            // 0.45 nothing changes, and only below 0.3 is the side freed for another press.
            if (std::abs(x) < kRelease) {
                side = 0;
            } else if (side == 0 && std::abs(x) > kPush) {
                side = x > 0.0f ? 1 : -1;
                input.KeyPressed(side > 0 ? Key::Right : Key::Left);
            }
            return true;
        }
        case SDL_CONTROLLERBUTTONUP:
            return true;
        default:
            return false;
    }
}

}  // namespace gw
