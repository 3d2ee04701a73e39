/*
 * Makes a shadow patch beside the character and passes the character's own life on to it: being
 * enabled, updated, disabled or destroyed. An object without a parent gets no patch, and the other
 * methods then do nothing.
 */
#include "game/content/ContactShadow.h"

#include "game/content/SceneKit.h"

void ContactShadow::OnCreate() {
    gw::SceneObject* parent = Object().Parent();
    if (!parent) return;
    gw::MeshRenderer* patch = scenekit::MakeShadow(*parent, glm::vec2(1.0f));
    patch->Object().SetName(Object().Name() + " shadow");
    patch_ = &patch->Object();
    Follow();
}

void ContactShadow::OnEnable() {
    if (gw::SceneObject* p = patch_.Get()) p->SetActive(true);
    Follow();
}

void ContactShadow::OnUpdate() { Follow(); }

void ContactShadow::OnDisable() {
    if (gw::SceneObject* p = patch_.Get()) p->SetActive(false);
}

void ContactShadow::OnDestroy() {
    if (gw::SceneObject* p = patch_.Get()) p->Destroy();
}

// Under the feet (the character's origin), as wide as the character is big.
void ContactShadow::Follow() {
    gw::SceneObject* p = patch_.Get();
    if (!p) return;
    // Both share one parent, so local values carry over unchanged.
    const glm::vec3 at = Object().LocalPosition();
    const glm::vec3 size = Object().LocalScale();
    if (p->LocalPosition() != at) p->SetLocalPosition(at);
    // Radius 0.45 at a scale of 2 gives (0.9, 2, 0.9).
    const glm::vec3 scale(radius * size.x, size.y, radius * size.z);
    if (p->LocalScale() != scale) p->SetLocalScale(scale);
}
