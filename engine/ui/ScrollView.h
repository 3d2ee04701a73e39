// A scroll view moves its content rectangle inside its viewport rectangle; dragging
// moves it with the pointer, and after a release it glides on and slows down.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace gw {

// Clips the drawing and the presses of everything under its object to its rectangle.
class RectMask : public Component {};

class ScrollView : public Component {
public:
    Ref<RectTransform> viewport;
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second

    // 0 to 1 on each axis: (0, 0) shows the bottom left of the content, (1, 1) its top right.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 p);
    glm::vec2 Velocity() const { return velocity_; }
    bool Dragging() const { return dragging_; }

    // Called by the UI system.
    void BeginDrag();
    void Drag(glm::vec2 canvasDelta);
    void EndDrag();

protected:
    void OnUpdate() override;

private:
    void MoveContent(glm::vec2 delta);
    glm::vec2 velocity_{0.0f};
    glm::vec2 dragDelta_{0.0f};
    bool dragging_ = false;
};

// Shows where a vertical scroll view stands: on its own rectangle (the track) a thumb as
// tall as the share of the content in view, following the scroll; hidden when it all fits.
class ScrollBar : public Component {
public:
    Ref<ScrollView> view;
    Ref<RectTransform> thumb;  // a child of the track, anchored at its middle

protected:
    void OnUpdate() override;
};

}  // namespace gw
