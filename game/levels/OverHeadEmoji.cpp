#include "game/levels/OverHeadEmoji.h"

#include "engine/render/RenderList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

void OverHeadEmoji::Follow() {
    gw::SceneObject* character = target.Get();
    if (!character) return;
    if (!camera_ || !camera_->Object().ActiveInHierarchy()) {
        gw::SceneObject* eye = GetScene().FindWithTag("MainCamera");
        camera_ = eye ? eye->Get<gw::Camera>() : nullptr;
    }
    gw::Camera* camera = camera_.Get();
    if (!camera) return;
    // The game is drawn letterboxed to the reference canvas, so its shape is the aspect.
    const float aspect = gw::kReferenceCanvas.x / gw::kReferenceCanvas.y;
    const gw::CameraView view = gw::MakeCameraView(*camera, aspect);
    const glm::vec4 clip =
        view.projection * view.view * character->WorldMatrix() * glm::vec4(offset, 1.0f);
    if (clip.w <= 0.0f) return;  // behind the camera
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // The overlay canvas's origin is its centre.
    const glm::vec2 fromCentre = ndc * 0.5f * gw::kReferenceCanvas;
    Object().SetLocalPosition(glm::vec3(fromCentre, Object().LocalPosition().z));
}
