// One coin of the coin flight: moves along a quadratic curve from its start, pulled
// towards a control point, to the balance icon, then shrinks into it and fades.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class CoinTween : public gw::Component {
public:
    float timer = 1.0f;  // flight progress; exactly 1 means at rest
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};  // the curve's control point
    glm::vec3 targetPos{0.0f};
    int index = 0;  // position among its siblings: sets the coin's speed
    gw::Ref<gw::Image> image;
    std::function<void()> returnAction;  // called when this coin lands

    void Move(glm::vec3 startPos, glm::vec3 endPos, glm::vec3 targetPos,
              std::function<void()> returnAction);
    static glm::vec3 GetBezierPos(float t, glm::vec3 start, glm::vec3 center, glm::vec3 end);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Land();
};
