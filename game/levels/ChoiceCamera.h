// A viewpoint of a choice level's stage. While it is shown, the game's main camera
// watches the stage from here (its own animation controller paused); when it goes, the
// main camera gets back the pose and the controller it had, unless another viewpoint
// has taken it over since.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ChoiceCamera : public gw::Component {
public:
    float fieldOfView = 50.0f;

    // Turns the viewpoint to look at a point of its parent's space (it looks along its +z).
    void Aim(glm::vec3 localTarget);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
