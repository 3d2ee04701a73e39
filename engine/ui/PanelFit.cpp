/*
 * Scales a panel for a wide window, then clamps its remembered column position so that the scaled
 * rectangle keeps its margin.
 */
#include "engine/ui/PanelFit.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PopMotion.h"

namespace gw {

float PanelFit::Scale(glm::vec2 windowSize, glm::vec2 panelSize) const {
    if (windowSize.x <= kReferenceCanvas.x + 0.5f || panelSize.x <= 0.0f || panelSize.y <= 0.0f)
        return 1.0f;
    // The tighter limit wins: a 900 x 1200 panel in a 3400 x 1920 window gets min(1.472, 3.4),
    // which maxScale cuts to 1.35.
    const float fits =
        std::min(heightShare * windowSize.y / panelSize.y, widthShare * windowSize.x / panelSize.x);
    return std::clamp(fits, 1.0f, std::max(maxScale, 1.0f));
}

void PanelFit::Fit(const Rect& window) {
    auto* rect = Object().Get<RectTransform>();
    if (!rect) return;
    // Taken on the first fit only: later ones would read a position already moved here.
    if (!placed_) {
        columnPosition_ = rect->AnchoredPosition();
        placed_ = true;
    }
    const float scale = Scale(window.Size(), rect->sizeDelta);
    // Inside the window with its margin, moved no further than that needs.
    const glm::vec2 room =
        glm::max(window.Size() * 0.5f - margin - rect->sizeDelta * scale * 0.5f, glm::vec2(0.0f));
    const glm::vec2 at = scale > 1.0f ? glm::clamp(columnPosition_, -room, room) : columnPosition_;
    rect->SetAnchoredPosition(at);
    SetSettledScale(Object(), glm::vec3(scale));
}

}  // namespace gw
