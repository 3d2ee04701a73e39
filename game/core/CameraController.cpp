/*
 * Each frame turns the rig by the pointer's drag or, when the menu is not showing, eases its yaw
 * back to zero. A drag starts with a press and lasts while the pointer is held, with dragging_ and
 * last_ carrying it between frames. Both paths change only the yaw.
 */
#include "game/core/CameraController.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"

namespace {
constexpr float kTurnBackPerSecond = 8.0f;  // how fast the rig faces ahead again off the menu
}

float CameraController::ClampYaw(float yaw) {
    yaw = std::fmod(yaw, 360.0f);
    // fmod keeps the sign: -30 becomes 330 here, then 342 below.
    if (yaw < 0.0f) yaw += 360.0f;
    if (yaw >= 18.0f && yaw <= 180.0f) yaw = 18.0f;
    if (yaw > 180.0f && yaw <= 342.0f) yaw = 342.0f;
    return yaw;
}

bool CameraController::OnTheMenu() const {
    if (GameManager::gameState != GameState::Menu) return false;
    UIManager* ui = UIManager::instance.Get();
    gw::SceneObject* menu = ui ? ui->gameMenuPanel.Get() : nullptr;
    return menu && menu->ActiveInHierarchy();
}

void CameraController::OnUpdate() {
    inputX = 0.0f;
    if (!OnTheMenu()) {
        dragging_ = false;
        TurnBack();
        return;
    }
    gw::Scene& scene = GetScene();
    const gw::Input& input = scene.input;
    // Only a press that no widget takes drags the view: buttons, and the veils of panels,
    // take theirs.
    if (input.PointerWentDown()) {
        dragging_ = gw::UiOf(scene).HitTest(scene, input.PressPosition()) == nullptr;
        last_ = input.PointerPosition();
    }
    if (!input.PointerHeld()) dragging_ = false;
    if (!dragging_) return;
    const glm::vec2 now = input.PointerPosition();
    // With the default sensitivity, 20 pixels give 20 / 10 * 5 = 10 degrees.
    inputX = (now.x - last_.x) / kPixelsPerUnit * sensitivity;
    last_ = now;
    Turn(inputX);
}

void CameraController::Turn(float degrees) {
    glm::vec3 euler = Object().LocalEuler();
    euler.y = ClampYaw(euler.y + degrees);
    Object().SetLocalEuler(euler);
}

void CameraController::TurnBack() {
    glm::vec3 euler = Object().LocalEuler();
    if (euler.y == 0.0f) return;
    // 350 becomes -10, so the rig turns back the short way.
    const float signedYaw = euler.y > 180.0f ? euler.y - 360.0f : euler.y;
    // Capped at 1 so that a long frame lands on zero, not past it.
    const float step = std::min(1.0f, kTurnBackPerSecond * GetScene().time.unscaledDeltaTime);
    float yaw = signedYaw * (1.0f - step);
    // Scaling only approaches zero; this snap lets the early return take over.
    if (std::fabs(yaw) < 0.01f) yaw = 0.0f;
    euler.y = yaw < 0.0f ? yaw + 360.0f : yaw;
    Object().SetLocalEuler(euler);
}
