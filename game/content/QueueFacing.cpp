#include "game/content/QueueFacing.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/scene/SceneObject.h"
#include "game/content/VisitorLook.h"
#include "game/core/PlayerController.h"

namespace {

void SetYaw(gw::SceneObject& o, float yaw) {
    o.SetLocalEuler({0.0f, yaw, 0.0f});
}

}  // namespace

float QueueFacing::WalkingYaw(int place, float progress) {
    const float from = queue_layout::FacingYaw(place);
    const float to = queue_layout::FacingYaw(place - 1);
    const float s = glm::smoothstep(0.0f, kTurnDoneAt, progress);
    return from + std::remainder(to - from, 360.0f) * s;
}

void QueueFacing::OnStart() {
    SetYaw(Object(), queue_layout::FacingYaw(place));
}

// How far along the way from its place to the next the visitor stands, 0 to 1.
float QueueFacing::Progress() const {
    const glm::vec3 from = queue_layout::Spot(place), to = queue_layout::Spot(place - 1);
    const glm::vec3 way = to - from;
    const float length2 = glm::dot(way, way);
    if (length2 < 1e-6f) return 1.0f;
    return std::clamp(glm::dot(Object().LocalPosition() - from, way) / length2, 0.0f, 1.0f);
}

// Runs before the visitor's controller in a frame, so a step that begins this frame takes
// the heading of the visitor's place.
void QueueFacing::OnUpdate() {
    const PlayerController* visitor = Object().Get<PlayerController>();
    if (!visitor || visitor->accept || visitor->reject) return;
    if (walking_ && !visitor->walk) place = std::max(place - 1, 0);  // arrived
    walking_ = visitor->walk;
    if (walking_) {
        SetYaw(Object(), WalkingYaw(place, Progress()));
        return;
    }
    const float target = queue_layout::FacingYaw(place);
    const float yaw = Object().LocalEuler().y;
    const float left = std::remainder(target - yaw, 360.0f);
    if (std::abs(left) < 0.01f) return;
    SetYaw(Object(), yaw + std::clamp(left, -kTurnPerFrame, kTurnPerFrame));
}
