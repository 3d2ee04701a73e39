// Centres the level grid on the current level's cell each time the level panel opens:
// a short scroll of the grid's normalized position, clamped to the ends of the grid.
// When the current level is the last one, the grid stays where it was.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

class ScrollCenterOnItem : public gw::Component {
public:
    // Scene settings: entry n - 1 is the cell of level n.
    std::vector<gw::Ref<gw::RectTransform>> levelGrid;
    float duration = 0.3f;

    gw::Ref<gw::RectTransform> targetTranform;
    gw::Ref<gw::ScrollView> scrollRect;
    gw::Ref<gw::RectTransform> contentTransform;
    gw::Ref<gw::RectTransform> viewPointTransform;

    void CenterOnItem(gw::RectTransform& target);
    // The world position of the centre of the rectangle.
    static glm::vec3 GetWidgetWorldPoint(const gw::RectTransform& target);
    // A world point in the local space of the rectangle.
    static glm::vec3 GetWorldPointInWidget(const gw::RectTransform& target, glm::vec3 worldPoint);
    // Where CenterOnItem would scroll to, clamped to the grid's ends.
    glm::vec2 CenteredPosition(const gw::RectTransform& target) const;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    gw::TweenHandle scroll_;
};
