// A panel laid out for the 9:16 column that grows in a wider window, where a phone-sized
// panel in the middle of a monitor reads small and leaves most of it empty. It grows by as
// much as keeps it within a share of the window's height and width, never past a readable
// maximum, and moves from its place only as far as it must to stay inside the window. In
// the column (a phone, or any window no wider than it) it keeps its size and place.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace gw {

class PanelFit : public Component {
public:
    float maxScale = 1.35f;     // past this a panel's text is larger than reads well
    float heightShare = 0.92f;  // of the window's height, at most
    float widthShare = 0.9f;    // of the window's width, at most
    float margin = 40.0f;       // kept from the window's edges, in reference pixels

    // Sizes and places the panel for the window (in reference-canvas pixels, its centre
    // the panel's parent's centre). The UI system calls it when the window changes shape.
    void Fit(const Rect& window);
    // How much larger than on a phone the panel stands (1 in the column).
    float Scale(glm::vec2 windowSize, glm::vec2 panelSize) const;

private:
    glm::vec2 columnPosition_{0.0f};
    bool placed_ = false;  // the column position has been taken
};

}  // namespace gw
