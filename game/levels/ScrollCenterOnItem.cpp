/*
 * Scrolls a grid so that a chosen cell comes to the middle of the viewport. Creation looks up the
 * scroll view and its parts, and each enable picks the current level's cell and starts a tween.
 * The goal is found by bringing the cell's centre and the viewport's centre into the scroll view's
 * own space, then turning the distance between them into a change of normalized position.
 */
#include "game/levels/ScrollCenterOnItem.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/core/LevelManager.h"

namespace {

std::string Describe(glm::vec3 p) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return out.str();
}

}  // namespace

void ScrollCenterOnItem::OnCreate() {
    scrollRect = Object().GetInChildren<gw::ScrollView>(true);
    if (gw::ScrollView* view = scrollRect.Get()) {
        contentTransform = view->content;
        viewPointTransform = view->viewport;
    }
}

void ScrollCenterOnItem::OnEnable() {
    if (LevelManager::curLevelNum == LevelManager::levelTotalNum) return;
    // Levels count from 1 and the grid from 0: level 1 takes entry 0, while a level number of 0
    // gives -1 and is turned away.
    const int index = LevelManager::curLevelNum - 1;
    if (index < 0 || index >= static_cast<int>(levelGrid.size())) return;
    targetTranform = levelGrid[static_cast<size_t>(index)];
    if (gw::RectTransform* target = targetTranform.Get()) CenterOnItem(*target);
}

glm::vec3 ScrollCenterOnItem::GetWidgetWorldPoint(const gw::RectTransform& target) {
    const gw::SceneObject& o = target.Object();
    const glm::vec2 size = target.Size();
    // The local position marks the pivot, so the centre lies off it by the pivot's distance from
    // 0.5. With a height of 100 and pivot.y of 1, the centre is 50 below.
    const glm::vec3 centre = o.LocalPosition() + glm::vec3((0.5f - target.pivot.x) * size.x,
                                                           (0.5f - target.pivot.y) * size.y, 0.0f);
    const gw::SceneObject* parent = o.Parent();
    // The centre was worked out in the parent's space, hence the parent's matrix and not the
    // object's own.
    return parent ? glm::vec3(parent->WorldMatrix() * glm::vec4(centre, 1.0f)) : centre;
}

glm::vec3 ScrollCenterOnItem::GetWorldPointInWidget(const gw::RectTransform& target,
                                                    glm::vec3 worldPoint) {
    return glm::vec3(glm::inverse(target.Object().WorldMatrix()) * glm::vec4(worldPoint, 1.0f));
}

glm::vec2 ScrollCenterOnItem::CenteredPosition(const gw::RectTransform& target) const {
    gw::ScrollView* view = scrollRect.Get();
    gw::RectTransform* content = contentTransform.Get();
    gw::RectTransform* viewport = viewPointTransform.Get();
    gw::RectTransform* scroller = view ? view->Object().Get<gw::RectTransform>() : nullptr;
    if (!view || !content || !viewport || !scroller) return glm::vec2(0.0f);

    const glm::vec3 item = GetWorldPointInWidget(*scroller, GetWidgetWorldPoint(target));
    const glm::vec3 middle = GetWorldPointInWidget(*scroller, GetWidgetWorldPoint(*viewport));
    gw::Log("Item Anchor Pos In Scroll: " + Describe(item));
    gw::Log("Target Anchor Pos In Scroll: " + Describe(middle));
    const glm::vec2 offset = glm::vec2(middle - item);
    // The distance the content can travel: a normalized position of 0 to 1 spans exactly this
    // much.
    const glm::vec2 room = content->Size() - viewport->Size();
    glm::vec2 goal = view->NormalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // Along an axis where the grid fits in the view there is nothing to scroll.
        if (room[axis] <= 0.0f) continue;
        // The content moves against the normalized position, hence the minus. With room 1000 and a
        // cell 200 below the middle, offset is 200 and 0.8 becomes 0.6; starting from 0.1 the
        // result is -0.1, clamped to 0.
        goal[axis] = std::clamp(goal[axis] - offset[axis] / room[axis], 0.0f, 1.0f);
    }
    return goal;
}

void ScrollCenterOnItem::CenterOnItem(gw::RectTransform& target) {
    gw::ScrollView* view = scrollRect.Get();
    if (!view) return;
    const glm::vec2 goal = CenteredPosition(target);
    gw::Ref<gw::ScrollView> scroll = view;
    // Ends a scroll still running from an earlier call, so two tweens never write the position
    // together.
    scroll_.Kill();
    scroll_ = GetScene().tweens.Value2(
        &view->Object(),
        [scroll] { return scroll ? scroll->NormalizedPosition() : glm::vec2(0.0f); },
        [scroll](glm::vec2 p) {
            if (gw::ScrollView* v = scroll.Get()) v->SetNormalizedPosition(p);
        },
        goal, duration);
}
