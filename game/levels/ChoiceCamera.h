// A viewpoint of a choice level's stage. While it is shown, the game's main camera
// watches the stage from here (its own animation controller paused); when it goes, the
// main camera gets back the pose, the sky and the controller it had, unless another
// viewpoint has taken it over since.
//
// A framed viewpoint places itself for the window it is seen in: it keeps a box around a
// point whole between the signboard at the top and the answers at the bottom, on a tall
// phone as in a wide window, and moves again when the window changes shape.
#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// What a framed viewpoint keeps in sight, in its parent's space: a box around `aim`,
// `halfSize` half its width and height across the view, watched from the side of `from`
// (a point whose direction from `aim` the camera keeps; only its direction counts).
struct ChoiceFraming {
    glm::vec3 aim{0.0f};
    glm::vec3 from{0.0f, 0.0f, 10.0f};
    glm::vec2 halfSize{3.0f, 1.6f};
};

// Where the camera stands and what it looks at, in the viewpoint's parent's space.
struct ChoiceShot {
    glm::vec3 eye{0.0f};
    glm::vec3 target{0.0f};
};

// The part of the screen a framed box is kept in, as fractions of the height from the top
// and of the width from the left: under the signboard, over the answer buttons.
inline constexpr float kFrameTop = 0.26f, kFrameBottom = 0.69f, kFrameSide = 0.04f;

// The shot that fits the framing's box into that part of a screen of this aspect (width
// over height) with this vertical field of view, widened as the renderer widens it for
// screens taller than the phone's.
ChoiceShot FramedShot(const ChoiceFraming& framing, float fieldOfView, float aspect);

class ChoiceCamera : public gw::Component {
public:
    float fieldOfView = 50.0f;
    // Where given, the viewpoint frames this box instead of keeping its own pose.
    std::optional<ChoiceFraming> framing;
    // Where given, the sky's top and bottom while this viewpoint watches (its fog the bottom).
    std::optional<std::pair<glm::vec4, glm::vec4>> sky;

    // Turns the viewpoint to look at a point of its parent's space (it looks along its +z).
    void Aim(glm::vec3 localTarget);

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    // The screen's width over its height, as the game's screens see it now.
    float ScreenAspect();
    // Frames the box for this aspect and puts the main camera where the viewpoint stands.
    void PlaceFor(float aspect);
    void MoveMainCamera();

    float placedFor_ = 0.0f;  // the aspect the viewpoint was framed for
};
