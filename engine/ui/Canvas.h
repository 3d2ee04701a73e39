// The root of a UI tree. An overlay canvas covers the 1080x1920 reference canvas with
// its origin at the bottom left; a world canvas sits in the 3D scene, one world unit
// per pixel times its object's scale.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace gw {

inline constexpr glm::vec2 kReferenceCanvas{1080.0f, 1920.0f};

class Canvas : public Component {
public:
    enum class Mode { Overlay, World };
    Mode mode = Mode::Overlay;
    int sortOrder = 0;  // overlay canvases draw in this order, then in scene order
    // An overlay canvas that fits the window: its rectangle is the whole window in
    // reference-canvas pixels (the 9:16 column and what the window adds beside or above
    // it), so that widgets anchored to its edges and corners sit at the window's. Off, the
    // canvas keeps to the column.
    bool fitsWindow = false;

protected:
    void OnCreate() override;
};

}  // namespace gw
