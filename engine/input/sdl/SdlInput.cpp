/*
 * Translates SDL events into pointer, key and focus calls on the input. Mouse and finger share one
 * pointer: whichever goes down first owns it until its own release, and the other is turned away
 * meanwhile. Positions pass through the letterbox conversion before they reach the input, and the
 * result tells the caller whether the event was used.
 */
#include "engine/input/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/render/Letterbox.h"

namespace gw {

Key KeyFromSdl(int32_t k) {
    // Each of these ranges relies on both enums running in the same unbroken order: SDLK_c is
    // SDLK_a + 2 and so becomes Key::A + 2.
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_PAUSE:
            return Key::Pause;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return Key::None;
    }
}

bool SdlInput::Handle(const SDL_Event& e, Input& input, glm::ivec2 windowSize,
                      glm::ivec2 drawableSize) {
    const auto canvas = [&](float x, float y) {
        return WindowToCanvas({x, y}, windowSize, drawableSize);
    };
    // SDL gives finger positions as shares of the window, so 0.5 across an 800 wide window becomes
    // 400 before the conversion.
    const auto fromTouch = [&](float x, float y) {
        return canvas(x * static_cast<float>(windowSize.x), y * static_cast<float>(windowSize.y));
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also sends mouse events made from touches; dropping them keeps one tap from
            // pressing twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                touching_)
                return false;
            mouseDown_ = true;
            input.PointerDown(
                canvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            // Moves pass with no button held too, so the input can follow a hovering mouse.
            if (e.motion.which == SDL_TOUCH_MOUSEID || touching_) return false;
            input.PointerMove(
                canvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press taken here, so one whose press was refused
            // during a touch sends no stray PointerUp.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                return false;
            mouseDown_ = false;
            input.PointerUp(canvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_FINGERDOWN:
            if (touching_ || mouseDown_) return false;  // one finger at a time
            touching_ = true;
            finger_ = e.tfinger.fingerId;
            input.PointerDown(fromTouch(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            if (!touching_ || e.tfinger.fingerId != finger_) return false;
            input.PointerMove(fromTouch(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            // Lifting a second finger must not end the first one's press, hence the id test.
            if (!touching_ || e.tfinger.fingerId != finger_) return false;
            touching_ = false;
            input.PointerUp(fromTouch(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            input.FocusLost();
            return true;
        case SDL_KEYDOWN:
            // A held key presses once; its repeats are reported as unused.
            if (e.key.repeat) return false;
            if (Key k = KeyFromSdl(e.key.keysym.sym); k != Key::None) {
                input.KeyPressed(k);
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace gw
