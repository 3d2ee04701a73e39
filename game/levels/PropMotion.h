// Brings a prop on stage when it is shown: it pops up from nothing and, if given a way to
// go, travels that way (a plane crossing the sky, a saucer taking off). Hidden again, it
// is back at its place for the next showing.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

class PropMotion : public gw::Component {
public:
    float popTime = 0.35f;
    glm::vec3 travel{0.0f};  // local offset covered after the pop
    float travelTime = 0.0f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 home_{0.0f};
    glm::vec3 scale_{1.0f};
};
