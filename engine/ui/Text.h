#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace gw {

class Text : public Graphic {
public:
    enum class Align {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    // HitTest skips graphics without raycastTarget, so a label leaves the press to whatever lies
    // behind it.
    Text() { raycastTarget = false; }
    std::string text;  // UTF-8
    float fontSize = 40.0f;
    Align alignment = Align::MiddleCenter;
    bool bold = true;
    bool wrap = true;  // wrap inside the widget's rectangle
    float lineSpacing = 1.0f;
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
};

// How wide a one-line label comes out in the bold face, from its letters' shapes: close
// enough to lay a label out beside a picture without the font at hand (headless).
float BoldLabelWidth(const std::string& text, float fontSize);

}  // namespace gw
