// An emoji of an overlay canvas that stays over a character's head wherever the camera
// looks from (the stage's viewpoint, a close-up) and however the character moves.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class OverHeadEmoji : public gw::Component {
public:
    gw::Ref<gw::SceneObject> target;      // the character
    glm::vec3 offset{0.0f, 2.15f, 0.0f};  // above its feet, in its own space

    // Places the emoji where the target shows now.
    void Follow();

protected:
    void OnEnable() override { Follow(); }
    void OnUpdate() override { Follow(); }

private:
    gw::Ref<gw::Camera> camera_;
};
