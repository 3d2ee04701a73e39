/*
 * Finds canvas points to press by asking the UI what lies under them, and plays presses into the
 * scene's input, running frames between events through advance_.
 */
#include "app/Touches.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace gw {

std::optional<glm::vec2> Touches::FreePoint() const {
    // Rows spread out from y 960 by 40 at a time: 960, 1000, 920, 1040, and so on to 1760 and 160.
    for (float dy = 0; dy <= 800; dy += 40)
        for (float sign : {1.0f, -1.0f})
            for (float x : {540.0f, 340.0f, 740.0f}) {
                const glm::vec2 p(x, 960.0f + sign * dy);
                if (!UiOf(scene_).HitTest(scene_, p)) return p;
            }
    return std::nullopt;
}

std::optional<glm::vec2> Touches::PressPoint(Button& button) const {
    auto* rect = button.Object().Get<RectTransform>();
    if (!rect) return std::nullopt;
    const glm::vec2 at = rect->ScreenRect().Center();
    if (UiOf(scene_).ButtonAt(scene_, at) != &button) return std::nullopt;
    return at;
}

void Touches::Tap(glm::vec2 at) {
    scene_.input.PointerDown(at);
    advance_(1);
    scene_.input.PointerUp(at);
}

void Touches::Swipe(glm::vec2 from, float dx, int heldFrames) {
    const glm::vec2 to = from + glm::vec2(dx, 0.0f);
    scene_.input.PointerDown(from);
    advance_(1);
    scene_.input.PointerMove(to);
    advance_(heldFrames);
    // No frame runs after the lift, so the caller must step on.
    scene_.input.PointerUp(to);
}

}  // namespace gw
