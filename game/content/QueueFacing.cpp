#include "game/content/QueueFacing.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "game/content/VisitorLook.h"
#include "game/core/PlayerController.h"

namespace {

void SetYaw(gw::SceneObject& o, float yaw) {
    o.SetLocalEuler({0.0f, yaw, 0.0f});
}

}  // namespace

void QueueFacing::OnStart() {
    SetYaw(Object(), queue_layout::FacingYaw(place));
}

// Runs before the visitor's controller in a frame, so a step that began in the last frame
// goes on at the heading of its place.
void QueueFacing::OnUpdate() {
    const PlayerController* visitor = Object().Get<PlayerController>();
    if (!visitor || visitor->accept || visitor->reject) return;
    if (walking_ && !visitor->walk) place = std::max(place - 1, 0);  // arrived
    walking_ = visitor->walk;
    const float target = queue_layout::FacingYaw(place);
    if (walking_) {
        SetYaw(Object(), target);
        return;
    }
    const float yaw = Object().LocalEuler().y;
    const float left = std::remainder(target - yaw, 360.0f);
    if (std::abs(left) < 0.01f) return;
    SetYaw(Object(), yaw + std::clamp(left, -kTurnPerFrame, kTurnPerFrame));
}
