/*
 * Converts between the content's local position and a 0 to 1 scroll position, and moves the
 * content by drags and the glide after them. Both conversions rest on Measure. Drag and OnUpdate
 * share MoveContent, which shifts the content and then clamps it, and EndDrag turns the last drag
 * step into the glide's velocity. ScrollBar reads the same normalized position to place its thumb.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"

namespace gw {
namespace {
// Content and viewport corners in the viewport's own space (content is its child).
struct Bounds {
    glm::vec2 viewMin, viewSize, contentMin, contentSize;
};
// The content's local position is its pivot's offset from the viewport's pivot, so adding it puts
// both rectangles in one space. This holds only for a direct child, and the content's own scale
// and rotation are not counted.
Bounds Measure(const RectTransform& view, const RectTransform& content) {
    Rect v = view.LocalRect();
    Rect c = content.LocalRect();
    glm::vec2 at = glm::vec2(content.Object().LocalPosition());
    return Bounds{v.min, v.Size(), at + c.min, c.Size()};
}
}  // namespace

glm::vec2 ScrollView::NormalizedPosition() const {
    if (!viewport || !content) return glm::vec2(0.0f);
    Bounds b = Measure(*viewport, *content);
    glm::vec2 range = b.contentSize - b.viewSize;
    glm::vec2 n(0.0f);
    // An axis where the content fits stays 0, which also avoids dividing by zero. With a view from
    // -200 to 200 and content from -500 to 500, n is 300 / 600 = 0.5.
    for (int axis = 0; axis < 2; ++axis)
        if (range[axis] > 0.0f) n[axis] = (b.viewMin[axis] - b.contentMin[axis]) / range[axis];
    return n;
}

void ScrollView::SetNormalizedPosition(glm::vec2 n) {
    if (!viewport || !content) return;
    Bounds b = Measure(*viewport, *content);
    glm::vec2 range = glm::max(b.contentSize - b.viewSize, glm::vec2(0.0f));
    glm::vec3 p = content->Object().LocalPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        float wantMin = b.viewMin[axis] - n[axis] * range[axis];
        // Shifting by the difference between corners works for any pivot.
        p[axis] += wantMin - b.contentMin[axis];
    }
    content->Object().SetLocalPosition(p);
}

void ScrollView::MoveContent(glm::vec2 delta) {
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    glm::vec3 p = content->Object().LocalPosition();
    content->Object().SetLocalPosition(p + glm::vec3(delta, 0.0f));
    // Keep the content inside its range: clamp through the normalized position.
    glm::vec2 n = glm::clamp(NormalizedPosition(), glm::vec2(0.0f), glm::vec2(1.0f));
    SetNormalizedPosition(n);
}

void ScrollView::BeginDrag() {
    dragging_ = true;
    velocity_ = glm::vec2(0.0f);
}

void ScrollView::Drag(glm::vec2 delta) {
    if (!content || !viewport) return;
    MoveContent(delta);
    dragDelta_ = delta;
}

void ScrollView::EndDrag() {
    dragging_ = false;
    float dt = GetScene().time.unscaledDeltaTime;
    // Only the last Drag counts, so a pointer that rests before the release leaves no glide.
    velocity_ = inertia && dt > 0.0f ? dragDelta_ / dt : glm::vec2(0.0f);
    dragDelta_ = glm::vec2(0.0f);
}

void ScrollView::OnUpdate() {
    if (dragging_ || !content || !viewport) return;
    if (glm::length(velocity_) < 1.0f) {
        velocity_ = glm::vec2(0.0f);
        return;
    }
    float dt = GetScene().time.unscaledDeltaTime;
    glm::vec2 before = NormalizedPosition();
    MoveContent(velocity_ * dt);
    // The power makes the slowdown independent of frame rate: two half-second steps multiply to
    // the same 0.135 as one full second.
    velocity_ *= std::pow(decelerationRate, dt);
    if (NormalizedPosition() == before) velocity_ = glm::vec2(0.0f);  // hit an end
}

void ScrollBar::OnUpdate() {
    ScrollView* v = view.Get();
    RectTransform* t = thumb.Get();
    auto* track = Object().Get<RectTransform>();
    if (!v || !t || !track || !v->viewport || !v->content) return;
    const float contentHeight = v->content->Size().y;
    const float shown = contentHeight > 0.0f ? v->viewport->Size().y / contentHeight : 1.0f;
    const bool fits = shown >= 1.0f;
    if (t->Object().ActiveSelf() == fits) t->Object().SetActive(!fits);
    if (fits) return;
    const float trackHeight = track->Size().y;
    // The thumb is at least 48 tall unless the track is shorter: a track of 400 showing a
    // twentieth gives 48, not 20.
    const float height = std::max(trackHeight * shown, std::min(trackHeight, 48.0f));
    t->sizeDelta.y = height;
    // The normalized position is 1 at the top.
    const float at = std::clamp(v->NormalizedPosition().y, 0.0f, 1.0f);
    t->SetAnchoredPosition({0.0f, (at - 0.5f) * (trackHeight - height)});
}

}  // namespace gw
