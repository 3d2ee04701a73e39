// The primary pointer (mouse button or first touch) and the keys, latched once per
// frame. Positions are reference-canvas pixels, origin at the bottom left, y up; the
// window backend and the script runner convert their own coordinates to these.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace gw {

enum class Key : uint8_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Enter,
    Escape,
    Tab,
    Pause,
    Left,
    Right,
    Up,
    Down,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};
// "F", "space", "escape", "1", "f5"...; Key::None when unknown.
Key KeyFromName(std::string_view name);

class Input {
public:
    // Event side: called by the window, a script or a test, between frames.
    void PointerDown(glm::vec2 canvasPos);
    void PointerMove(glm::vec2 canvasPos);
    void PointerUp(glm::vec2 canvasPos);
    void KeyPressed(Key key);
    // The window lost the keyboard's focus (the player went to another window).
    void FocusLost() { pendingFocusLost_ = true; }

    // Latches the events since the previous frame into this frame's state.
    void BeginFrame();

    // Frame side: what the game reads.
    bool PointerWentDown() const { return wentDown_; }
    bool PointerHeld() const { return held_; }  // includes the frame it went down
    bool PointerWentUp() const { return wentUp_; }
    glm::vec2 PointerPosition() const { return position_; }
    bool KeyWentDown(Key key) const { return keysDown_[static_cast<size_t>(key)]; }
    bool FocusWentAway() const { return focusLost_; }
    // Frames counted since the pointer went down (0 in that frame).
    int64_t FramesHeld() const { return framesHeld_; }
    glm::vec2 PressPosition() const { return pressPosition_; }

private:
    // Pending events since the last frame.
    bool pendingDown_ = false, pendingUp_ = false, down_ = false;
    glm::vec2 pendingPosition_{0.0f};
    glm::vec2 pendingPressPosition_{0.0f};
    std::array<bool, static_cast<size_t>(Key::Count)> pendingKeys_{};
    bool pendingFocusLost_ = false, focusLost_ = false;

    bool wentDown_ = false, held_ = false, wentUp_ = false;
    glm::vec2 position_{0.0f}, pressPosition_{0.0f};
    int64_t framesHeld_ = 0;
    std::array<bool, static_cast<size_t>(Key::Count)> keysDown_{};
};

}  // namespace gw
