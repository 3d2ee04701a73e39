// A widget placed for the phone's column that moves beside the column in a window with room
// there: it stands at `offset` from `anchor` (a point of its parent's rectangle, {1, 0.5}
// the middle of the right edge), `scale` times its size. Without the room (a phone, a
// window not much wider) it keeps its phone place and size.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace gw {

class WidePlace : public Component {
public:
    glm::vec2 anchor{1.0f, 0.5f};
    glm::vec2 offset{0.0f};
    float scale = 1.0f;
    float room = 0.0f;  // how far the window must reach beside the column (reference pixels)

    // Places the widget for the window (in reference-canvas pixels); the UI system calls it
    // when the window changes shape.
    void Fit(const Rect& window);

private:
    glm::vec2 phoneAnchorMin_{0.5f}, phoneAnchorMax_{0.5f}, phonePosition_{0.0f};
    glm::vec3 phoneScale_{1.0f};
    bool placed_ = false;  // the phone place has been taken
};

}  // namespace gw
