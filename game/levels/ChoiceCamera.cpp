/*
 * Lends the main camera to the viewpoint enabled last. The first one to take it saves the camera's
 * state in borrowed_, and holder_ names the current user. A takeover changes holder_ but keeps the
 * saved state, so the last holder gives back the camera as it was before the first.
 */
#include "game/levels/ChoiceCamera.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

// What the main camera had before a viewpoint took it over.
struct Borrowed {
    gw::Ref<gw::Camera> camera;
    gw::Ref<gw::Animator> animator;
    bool animatorWasEnabled = false;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
};
gw::Ref<ChoiceCamera> holder_;
Borrowed borrowed_;

gw::Camera* MainCamera(gw::Scene& scene) {
    gw::SceneObject* tagged = scene.FindWithTag("MainCamera");
    return tagged ? tagged->Get<gw::Camera>() : nullptr;
}

// Places an object at a world pose, whatever its parent.
void SetWorldPose(gw::SceneObject& o, glm::vec3 position, glm::quat rotation) {
    glm::quat parentRotation(1.0f, 0.0f, 0.0f, 0.0f);
    if (gw::SceneObject* parent = o.Parent()) parentRotation = parent->Rotation();
    // A world rotation is the parent's times the local one, so the parent's inverse is applied on
    // the left; without a parent it is the identity.
    o.SetLocalRotation(glm::inverse(parentRotation) * rotation);
    o.SetPosition(position);
}

}  // namespace

void ChoiceCamera::Aim(glm::vec3 localTarget) {
    gw::SceneObject& o = Object();
    glm::vec3 direction = localTarget - o.LocalPosition();
    // A target at the viewpoint's own position has no direction and normalizing it would divide by
    // zero, so the rotation stays as it is.
    if (glm::length(direction) < 1e-5f) return;
    // quatLookAt turns -z onto the direction; the game's cameras look along +z.
    o.SetLocalRotation(glm::quatLookAt(-glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void ChoiceCamera::OnEnable() {
    gw::Camera* camera = MainCamera(GetScene());
    if (!camera) return;
    gw::SceneObject& eye = camera->Object();
    // Skipped during a takeover: the camera then stands at another viewpoint, and saving that pose
    // would lose the original.
    if (!holder_) {
        borrowed_.camera = camera;
        borrowed_.animator = eye.Get<gw::Animator>();
        borrowed_.animatorWasEnabled = borrowed_.animator && borrowed_.animator->Enabled();
        borrowed_.position = eye.LocalPosition();
        borrowed_.rotation = eye.LocalRotation();
        borrowed_.fieldOfView = camera->fieldOfView;
    }
    holder_ = this;
    if (gw::Animator* animator = borrowed_.animator.Get()) animator->SetEnabled(false);
    // The pose is copied once, on enabling; a later Aim turns this object but does not by itself
    // move the camera.
    SetWorldPose(eye, Object().Position(), Object().Rotation());
    camera->fieldOfView = fieldOfView;
}

void ChoiceCamera::OnDisable() {
    // If B takes over from A and A is then disabled, A stops here and B keeps the camera.
    if (holder_.Get() != this) return;
    holder_ = nullptr;
    gw::Camera* camera = borrowed_.camera.Get();
    if (!camera) return;
    gw::SceneObject& eye = camera->Object();
    eye.SetLocalPosition(borrowed_.position);
    eye.SetLocalRotation(borrowed_.rotation);
    camera->fieldOfView = borrowed_.fieldOfView;
    if (gw::Animator* animator = borrowed_.animator.Get())
        animator->SetEnabled(borrowed_.animatorWasEnabled);
}
