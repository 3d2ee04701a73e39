/*
 * Projects a point above the target through the main camera and moves the emoji there; with no
 * target or camera it stays put.
 */
#include "game/levels/OverHeadEmoji.h"

#include "engine/render/RenderList.h"
#include "engine/scene/Scene.h"

void OverHeadEmoji::Follow() {
    gw::SceneObject* character = target.Get();
    if (!character) return;
    // Looked up again once the cached camera is gone or inactive, so a change of viewpoint is
    // followed.
    if (!camera_ || !camera_->Object().ActiveInHierarchy()) {
        gw::SceneObject* eye = GetScene().FindWithTag("MainCamera");
        camera_ = eye ? eye->Get<gw::Camera>() : nullptr;
    }
    gw::Camera* camera = camera_.Get();
    if (!camera) return;
    glm::vec2 fromCentre;
    if (!gw::CanvasPoint(*camera, glm::vec3(character->WorldMatrix() * glm::vec4(offset, 1.0f)),
                         fromCentre))
        return;  // behind the camera
    Object().SetLocalPosition(glm::vec3(fromCentre, Object().LocalPosition().z));
}
