// A perspective camera; the scene (or its animation controller) moves its object.
// The main camera is the first active one tagged "MainCamera".
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace gw {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearPlane = 0.1f;
    float farPlane = 500.0f;
    // The sky: a vertical gradient behind everything, and a light fog towards it.
    glm::vec4 skyTop{0.55f, 0.78f, 0.98f, 1.0f};
    glm::vec4 skyBottom{0.93f, 0.96f, 1.0f, 1.0f};
    glm::vec4 fogColor{0.90f, 0.95f, 1.0f, 1.0f};
    float fogStart = 30.0f;
    float fogEnd = 120.0f;
};

// One directional light with an ambient term.
class Light : public Component {
public:
    glm::vec3 direction{-0.3f, -1.0f, 0.5f};  // where the light travels, world axes
    glm::vec3 color{1.0f, 0.98f, 0.94f};
    float intensity = 0.85f;
    glm::vec3 ambient{0.45f, 0.47f, 0.52f};
};

}  // namespace gw
