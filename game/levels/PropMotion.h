// Brings a prop on stage when it is shown: it pops up from nothing and, if given a way to
// go, travels that way (a plane crossing the sky, a saucer taking off). Hidden again, it
// is back at its place for the next showing, and may leave something behind for a moment.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class PropMotion : public gw::Component {
public:
    float popTime = 0.35f;
    glm::vec3 travel{0.0f};  // local offset covered after the pop
    float travelTime = 0.0f;
    // Shown for a moment once this prop is hidden (a bomb's blast as the bomb goes off).
    gw::Ref<gw::SceneObject> afterward;
    float afterwardTime = 0.9f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 home_{0.0f};
    glm::vec3 scale_{1.0f};
};
