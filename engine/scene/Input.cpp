/*
 * Collects pointer, key and focus events as they come and turns them into one steady state per
 * frame. The event methods write pending fields, and BeginFrame copies these to the fields the
 * game reads and clears the one-shot ones; down_ alone carries a press across frames.
 */
#include "engine/scene/Input.h"

#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

namespace gw {

Key KeyFromName(std::string_view name) {
    std::string n;
    // tolower is undefined for negative values, which a plain char can hold, hence the cast.
    for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z')
        return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Num0) + (n[0] - '0'));
    if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f') {
        // F1 to F12, the whole name: "f1x" or "f99999999999" is no key.
        int f = 0;
        const char* end = n.data() + n.size();
        auto [ptr, ec] = std::from_chars(n.data() + 1, end, f);
        // The offset relies on F1 to F12 being consecutive in Key: "f5" gives F1 + 4. A lone "f"
        // was already taken as a letter.
        if (ec == std::errc() && ptr == end && f >= 1 && f <= 12)
            return static_cast<Key>(static_cast<int>(Key::F1) + f - 1);
    }
    if (n == "space") return Key::Space;
    if (n == "enter" || n == "return") return Key::Enter;
    if (n == "escape" || n == "esc") return Key::Escape;
    if (n == "tab") return Key::Tab;
    if (n == "pause") return Key::Pause;
    if (n == "left") return Key::Left;
    if (n == "right") return Key::Right;
    if (n == "up") return Key::Up;
    if (n == "down") return Key::Down;
    return Key::None;
}

void Input::PointerDown(glm::vec2 p) {
    if (down_) return;  // one pointer only: a second touch is ignored
    down_ = true;
    pendingDown_ = true;
    pendingPosition_ = p;
    // Kept apart because moves before the next frame overwrite pendingPosition_.
    pendingPressPosition_ = p;
}

void Input::PointerMove(glm::vec2 p) {
    if (down_) pendingPosition_ = p;
}

void Input::PointerUp(glm::vec2 p) {
    if (!down_) return;
    down_ = false;
    pendingUp_ = true;
    pendingPosition_ = p;
}

void Input::KeyPressed(Key key) {
    // Count is the array's size, so as an index it would lie past the end.
    if (key != Key::None && key != Key::Count) pendingKeys_[static_cast<size_t>(key)] = true;
}

void Input::BeginFrame() {
    wentDown_ = pendingDown_;
    wentUp_ = pendingUp_;
    // A press and release between two frames leaves down_ false, yet the tap is still held for one
    // frame, with wentDown_ and wentUp_ both true.
    held_ = down_ || wentDown_;
    if (wentDown_) {
        framesHeld_ = 0;
        pressPosition_ = pendingPressPosition_;
    } else if (held_) {
        // Not reset on release, so the frame that sees the pointer go up can still read how long
        // it was held.
        ++framesHeld_;
    }
    position_ = pendingPosition_;
    pendingDown_ = pendingUp_ = false;
    keysDown_ = pendingKeys_;
    pendingKeys_.fill(false);
    focusLost_ = pendingFocusLost_;
    pendingFocusLost_ = false;
}

}  // namespace gw
