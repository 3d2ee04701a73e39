#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace gw {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    SpriteRef sprite;  // none: a solid colour rectangle
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0 to 1, for Filled images
    int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Radial360: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Sliced images without a sprite draw a rounded panel of this corner radius (pixels).
    float cornerRadius = 0.0f;
    // A thick outline and a drop shadow give buttons and panels their look.
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec2 shadowOffset{0.0f};
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.35f};
    // Drawn over the whole window, beside the canvas's column too (the veil behind a
    // panel); presses still count only inside its own rectangle.
    bool coversWindow = false;
};

}  // namespace gw
