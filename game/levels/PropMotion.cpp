/*
 * Records the prop's place and scale once at creation, starts each showing from them and restores
 * them on hiding, so repeated showings do not drift.
 */
#include "game/levels/PropMotion.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

void PropMotion::OnCreate() {
    home_ = Object().LocalPosition();
    scale_ = Object().LocalScale();
}

void PropMotion::OnEnable() {
    gw::SceneObject& o = Object();
    gw::Tweens& tweens = GetScene().tweens;
    o.SetLocalPosition(home_);
    if (popTime > 0.0f) {
        o.SetLocalScale(glm::vec3(0.0f));
        tweens.Scale(o, scale_, popTime).SetEase(gw::Ease::OutBack);
    }
    // The delay lets the pop finish first: with popTime 0.35, travel starts at 0.35.
    if (travelTime > 0.0f)
        tweens.MoveLocal(o, home_ + travel, travelTime)
            .SetEase(gw::Ease::InOutQuad)
            .SetDelay(popTime);
}

void PropMotion::OnDisable() {
    // Killed first, or a running tween could overwrite the restored place and scale.
    GetScene().tweens.KillTweensOf(Object());
    Object().SetLocalPosition(home_);
    Object().SetLocalScale(scale_);
    gw::SceneObject* after = afterward.Get();
    // A prop that goes away with its parent leaves nothing behind.
    if (!after || Object().IsDestroying() || !Object().Parent() ||
        !Object().Parent()->ActiveInHierarchy())
        return;
    after->SetActive(true);
    gw::Ref<gw::SceneObject> shown = after;
    After(afterwardTime, [shown] {
        if (gw::SceneObject* o = shown.Get()) o->SetActive(false);
    });
}
