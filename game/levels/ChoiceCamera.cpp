/*
 * Lends the scene's main camera to one viewpoint at a time and gives it back afterwards. OnEnable
 * saves the camera's state only when no viewpoint holds it, so a chain of takeovers still returns
 * to the state before the first. OnUpdate reframes the holder when the screen's shape changes, and
 * OnDisable restores the camera only if the viewpoint is still the holder. FramedShot does the
 * framing geometry and touches no scene object.
 */
#include "game/levels/ChoiceCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Letterbox.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SessionRef.h"
#include "engine/ui/UiSystem.h"

namespace {

// What the main camera had before a viewpoint took it over.
struct Borrowed {
    gw::Ref<gw::Camera> camera;
    gw::Ref<gw::Animator> animator;
    bool animatorWasEnabled = false;
    // The pose is kept in local space and restored the same way, so it stays right if the camera's
    // parent has moved meanwhile.
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
    glm::vec4 skyTop{0.0f}, skyBottom{0.0f}, fogColor{0.0f};
};
// The run's own: each run has its main camera.
gw::SessionRef<ChoiceCamera> holder_;
// Meaningful only while holder_ is set; the next first borrower overwrites it.
gw::SessionField<Borrowed> borrowed_;

gw::Camera* MainCamera(gw::Scene& scene) {
    gw::SceneObject* tagged = scene.FindWithTag("MainCamera");
    return tagged ? tagged->Get<gw::Camera>() : nullptr;
}

// Places an object at a world pose, whatever its parent.
void SetWorldPose(gw::SceneObject& o, glm::vec3 position, glm::quat rotation) {
    glm::quat parentRotation(1.0f, 0.0f, 0.0f, 0.0f);
    if (gw::SceneObject* parent = o.Parent()) parentRotation = parent->Rotation();
    // A world rotation is the parent's rotation times the local one, so the parent's inverse takes
    // it out again.
    o.SetLocalRotation(glm::inverse(parentRotation) * rotation);
    o.SetPosition(position);
}

}  // namespace

ChoiceShot FramedShot(const ChoiceFraming& framing, float fieldOfView, float aspect) {
    aspect = std::max(aspect, 0.1f);
    // Half the visible height at distance 1; multiplied by a distance, it gives half the height
    // seen there.
    const float up = std::tan(glm::radians(gw::SceneFieldOfView(fieldOfView, aspect)) * 0.5f);
    const float across = up * aspect;
    // The band's half height and centre, and its half width, in the screen's -1..1.
    const float bandHalf = kFrameBottom - kFrameTop;
    // With the band from 0.26 to 0.69 this is 0.05, slightly above the middle of the screen.
    const float bandCentre = 1.0f - (kFrameTop + kFrameBottom);
    const float sideHalf = 1.0f - 2.0f * kFrameSide;
    // The farther of the two distances fits both height and width. For a box of 3 by 1.6 with up =
    // 0.5 and aspect 0.5, the height needs 1.6 / 0.215 = 7.44 and the width 3 / 0.23 = 13.04, so
    // the camera stands 13.04 away.
    const float distance =
        std::max(framing.halfSize.y / (up * bandHalf), framing.halfSize.x / (across * sideHalf));
    glm::vec3 back = framing.from - framing.aim;
    // A point that coincides with the aim gives no direction, so the camera then watches from +z.
    back = glm::length(back) > 1e-5f ? glm::normalize(back) : glm::vec3(0.0f, 0.0f, 1.0f);
    ChoiceShot shot;
    shot.eye = framing.aim + back * distance;
    // Looking a little above or below the box puts it in the band, not at the centre.
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), back));
    const glm::vec3 viewUp = glm::cross(back, right);
    // Looking below the aim lifts it on the screen: at distance 13.04 with up = 0.5, the target
    // drops by 0.05 * 13.04 * 0.5 = 0.33.
    shot.target = framing.aim - viewUp * (bandCentre * distance * up);
    return shot;
}

void ChoiceCamera::Aim(glm::vec3 localTarget) {
    gw::SceneObject& o = Object();
    glm::vec3 direction = localTarget - o.LocalPosition();
    // Standing on the target gives no direction, so the rotation stays as it was.
    if (glm::length(direction) < 1e-5f) return;
    // quatLookAt turns -z onto the direction; the game's cameras look along +z.
    o.SetLocalRotation(glm::quatLookAt(-glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f)));
}

float ChoiceCamera::ScreenAspect() {
    const glm::vec2 size = gw::UiOf(GetScene()).ScreenArea().Size();
    // A screen without height yet counts as an upright 9:16 one, which avoids dividing by zero.
    return size.y > 0.0f ? size.x / size.y : 9.0f / 16.0f;
}

// Needs a framing; both callers check for one. The position is set before Aim, which measures its
// direction from it.
void ChoiceCamera::PlaceFor(float aspect) {
    placedFor_ = aspect;
    const ChoiceShot shot = FramedShot(*framing, fieldOfView, aspect);
    Object().SetLocalPosition(shot.eye);
    Aim(shot.target);
}

void ChoiceCamera::MoveMainCamera() {
    gw::Camera* camera = borrowed_->camera.Get();
    if (!camera) return;
    // Copied in world space, as the camera and the viewpoint may have different parents.
    SetWorldPose(camera->Object(), Object().Position(), Object().Rotation());
    camera->fieldOfView = fieldOfView;
}

void ChoiceCamera::OnEnable() {
    gw::Camera* camera = MainCamera(GetScene());
    if (!camera) return;
    gw::SceneObject& eye = camera->Object();
    // On a takeover the camera already shows another viewpoint's pose, and saving that would lose
    // the original.
    if (!holder_) {
        borrowed_->camera = camera;
        borrowed_->animator = eye.Get<gw::Animator>();
        borrowed_->animatorWasEnabled = borrowed_->animator && borrowed_->animator->Enabled();
        borrowed_->position = eye.LocalPosition();
        borrowed_->rotation = eye.LocalRotation();
        borrowed_->fieldOfView = camera->fieldOfView;
        borrowed_->skyTop = camera->skyTop;
        borrowed_->skyBottom = camera->skyBottom;
        borrowed_->fogColor = camera->fogColor;
    }
    holder_ = this;
    // A running controller could write its own pose over the one set below.
    if (gw::Animator* animator = borrowed_->animator.Get()) animator->SetEnabled(false);
    if (framing) PlaceFor(ScreenAspect());
    MoveMainCamera();
    if (sky) {
        camera->skyTop = sky->first;
        camera->skyBottom = sky->second;
        camera->fogColor = sky->second;
    }
}

void ChoiceCamera::OnUpdate() {
    if (!framing || holder_.Get() != this) return;
    const float aspect = ScreenAspect();
    // Exact comparison works here: an unchanged screen size yields the same quotient again.
    if (aspect == placedFor_) return;
    PlaceFor(aspect);
    MoveMainCamera();
}

void ChoiceCamera::OnDisable() {
    if (holder_.Get() != this) return;
    // Released even if the camera is gone, so the next viewpoint saves a fresh state.
    holder_ = nullptr;
    gw::Camera* camera = borrowed_->camera.Get();
    if (!camera) return;
    gw::SceneObject& eye = camera->Object();
    eye.SetLocalPosition(borrowed_->position);
    eye.SetLocalRotation(borrowed_->rotation);
    camera->fieldOfView = borrowed_->fieldOfView;
    camera->skyTop = borrowed_->skyTop;
    camera->skyBottom = borrowed_->skyBottom;
    camera->fogColor = borrowed_->fogColor;
    // Gets back its earlier state rather than simply being enabled, since it may have been off
    // before.
    if (gw::Animator* animator = borrowed_->animator.Get())
        animator->SetEnabled(borrowed_->animatorWasEnabled);
}
