/*
 * Computes a rectangle on demand from its anchors, pivot and sizeDelta and from its parent's size,
 * walking up until a parent has no RectTransform. The object's local position is the only stored
 * position, and anchored positions are converted to and from it. Anchors, pivot and size therefore
 * have to be set before the anchored position.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace gw {

const RectTransform* RectTransform::ParentRect() const {
    SceneObject* p = Object().Parent();
    return p ? p->Get<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.0f);
    // With anchors 0 and 1 in a parent 1080 wide, a sizeDelta of -40 gives 1040; with equal
    // anchors the size is sizeDelta alone.
    return sizeDelta + parentSize * (anchorMax - anchorMin);
}

glm::vec2 RectTransform::AnchorPointFromParentPivot() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    glm::vec2 parentSize = parent->Size();
    glm::vec2 parentMin = -parent->pivot * parentSize;
    glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return parentMin + parentSize * anchor;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    return glm::vec2(Object().LocalPosition()) - AnchorPointFromParentPivot();
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    glm::vec3 local = Object().LocalPosition();
    glm::vec2 xy = p + AnchorPointFromParentPivot();
    Object().SetLocalPosition(glm::vec3(xy, local.z));
}

Rect RectTransform::LocalRect() const {
    glm::vec2 size = Size();
    return Rect{-pivot * size, (glm::vec2(1.0f) - pivot) * size};
}

Rect RectTransform::ScreenRect() const {
    Rect local = LocalRect();
    glm::mat4 world = Object().WorldMatrix();
    // Starts inside out so the first corner sets both bounds; all four are needed because rotation
    // can make any of them outermost.
    Rect out{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (glm::vec2 corner : {local.min, local.max, glm::vec2(local.min.x, local.max.y),
                             glm::vec2(local.max.x, local.min.y)}) {
        glm::vec2 p = glm::vec2(world * glm::vec4(corner, 0.0f, 1.0f));
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

void RectTransform::Set(glm::vec2 anchor, glm::vec2 pv, glm::vec2 size, glm::vec2 anchored) {
    anchorMin = anchorMax = anchor;
    pivot = pv;
    sizeDelta = size;
    SetAnchoredPosition(anchored);
}

void RectTransform::Stretch(glm::vec2 insetMin, glm::vec2 insetMax) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    sizeDelta = -(insetMin + insetMax);
    // Insets 10 and 30 in a parent 100 wide, pivot 0.5: size 60, anchored x -10, spanning 10 to
    // 70.
    SetAnchoredPosition(insetMin - pivot * (insetMin + insetMax));
}

}  // namespace gw
