// What a UI widget draws: images and texts share a colour and whether they take presses.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace gw {

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;  // takes presses, and so hides what is behind it from them
};

}  // namespace gw
