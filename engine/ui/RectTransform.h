// Layout of a UI widget inside its parent's rectangle, in reference-canvas pixels.
// The object's local position is the truth: x and y are the pivot's offset from the
// parent's pivot. The anchored position is the pivot's offset from the anchor point.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace gw {

struct Rect {
    glm::vec2 min{0.0f}, max{0.0f};
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};
    // Multiplies the alpha of this widget and of everything under it (a panel fading in).
    float alpha = 1.0f;
    // Still drawn for a moment after being hidden, taking no presses (a panel fading out).
    bool lingering = false;

    // The rectangle's size: sizeDelta plus the parent's size between the anchors.
    glm::vec2 Size() const;
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 p);
    // Corners relative to the pivot, before rotation and scale.
    Rect LocalRect() const;
    // The axis-aligned rectangle the widget covers on the canvas (rotation and scale included).
    Rect ScreenRect() const;
    bool ContainsScreenPoint(glm::vec2 canvasPoint) const {
        return ScreenRect().Contains(canvasPoint);
    }

    // Convenience for builders: anchors, pivot, size and anchored position at once.
    void Set(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size, glm::vec2 anchoredPosition);
    void Stretch(glm::vec2 insetMin = glm::vec2(0), glm::vec2 insetMax = glm::vec2(0));

private:
    const RectTransform* ParentRect() const;
    glm::vec2 AnchorPointFromParentPivot() const;
};

}  // namespace gw
