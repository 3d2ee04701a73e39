/*
 * Switches a widget between its recorded phone layout and a place beside the column.
 */
#include "engine/ui/WidePlace.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PopMotion.h"

namespace gw {

void WidePlace::Fit(const Rect& window) {
    auto* rect = Object().Get<RectTransform>();
    if (!rect) return;
    if (!placed_) {
        phoneAnchorMin_ = rect->anchorMin;
        phoneAnchorMax_ = rect->anchorMax;
        phonePosition_ = rect->AnchoredPosition();
        phoneScale_ = Object().LocalScale();
        placed_ = true;
    }
    // Half the extra width lies on each side: a 1920 wide window leaves (1920 - 1080) / 2 = 420.
    const bool beside = (window.Size().x - kReferenceCanvas.x) * 0.5f >= room;
    // Anchors go first, since the anchored position is measured from them.
    rect->anchorMin = beside ? anchor : phoneAnchorMin_;
    rect->anchorMax = beside ? anchor : phoneAnchorMax_;
    rect->SetAnchoredPosition(beside ? offset : phonePosition_);
    SetSettledScale(Object(), beside ? phoneScale_ * scale : phoneScale_);
}

}  // namespace gw
