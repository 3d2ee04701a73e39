/*
 * Keeps one node of the scene tree: its place among parent and children, its components and its
 * transform. Changes to the active flag or the parent go through RefreshActive, which settles the
 * state of the subtree and then calls component hooks through ActivateComponent and
 * DeactivateComponent. Transform changes only mark cached world values stale; RefreshWorld
 * recomputes them when they are next read. Parents own their children, and Destroy merely queues
 * the object with the scene.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Guard.h"
#include "engine/scene/Scene.h"

namespace gw {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Components first, while the object and its scene are whole.
    components_.clear();
    children_.clear();
}

// Under an inactive parent this only records the flag; RefreshActive sees no change and the hooks
// wait.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void SceneObject::ActivateComponent(Component& c) {
    if (!c.created_) {
        c.created_ = true;
        Guarded("created", [&c] { c.OnCreate(); });
    }
    // The created hook may have switched this object or the component off again.
    if (activeInHierarchy_ && c.enabled_ && !c.live_) {
        // Set before the hook runs, so a nested activation does not enable the component twice.
        c.live_ = true;
        Guarded("enabled", [&c] { c.OnEnable(); });
    }
    // Queued even when the component is not enabled; RunPendingStarts holds it back until it is
    // live.
    if (!c.started_ && !c.startQueued_) scene_->QueueStart(c);
}

void SceneObject::DeactivateComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    Guarded("disabled", [&c] { c.OnDisable(); });
}

// Brings activeInHierarchy_ up to date and calls the hooks of every object whose state
// changes. The whole subtree's state is settled first, so a created hook already sees
// its active children as active; then the hooks run in scene order. A hook may switch
// objects on or off again: the nested call does that work, and this one skips every
// object whose state has moved on.
void SceneObject::RefreshActive() {
    bool parentActive = isRoot_ || (parent_ && parent_->activeInHierarchy_);
    bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    std::vector<SceneObject*> changed;
    CollectChanged(now, changed);
    for (SceneObject* o : changed) {
        // Indexed because a hook may add components and move the vector's storage. One added that
        // way is activated by Attach, and ActivateComponent finds nothing left to do when the loop
        // reaches it.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            if (o->activeInHierarchy_ != now) break;
            if (now) o->ActivateComponent(*o->components_[i]);
            else o->DeactivateComponent(*o->components_[i]);
        }
    }
}

// Lists parents before children. A child switched off by its own flag is skipped with its subtree,
// since the change above does not affect it.
void SceneObject::CollectChanged(bool now, std::vector<SceneObject*>& out) {
    activeInHierarchy_ = now;
    out.push_back(this);
    for (auto& child : children_)
        if (child->activeSelf_ && child->activeInHierarchy_ != now) child->CollectChanged(now, out);
}

SceneObject* SceneObject::AddChild(std::string name) {
    auto child = std::make_unique<SceneObject>(*scene_, std::move(name));
    SceneObject* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    raw->RefreshActive();
    return raw;
}

// Takes one name per round: "Arm/Hand" finds the child Arm, then looks for Hand under it. Only the
// first match at each level is followed, active or not. An empty path returns this object.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* at = this;
    while (at && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& child : at->children_)
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

// Passes ownership to the caller, or returns null if child is not in the list. Active state and
// cached transforms are left for the caller to update.
std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (!parent) parent = &scene_->Root();
    if (parent == parent_ || parent == this) return;
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    std::unique_ptr<SceneObject> owned = parent_ ? parent_->DetachChild(this) : nullptr;
    // An object without a parent, such as the root or a copy still being built by Instantiate, has
    // no owner here to take it from.
    if (!owned) return;
    owned->parent_ = parent;
    parent->children_.push_back(std::move(owned));
    // The local transform is kept, so the world values change with the new parent.
    MarkStale();
    RefreshActive();
}

size_t SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return i;
    return 0;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    // Registered before the hooks run, so components added by its created hook come later in the
    // update order.
    scene_->RegisterUpdate(c);
    if (activeInHierarchy_) ActivateComponent(c);
}

void SceneObject::Destroy() {
    if (destroying_) return;
    destroying_ = true;
    scene_->QueueDestroy(*this);
}

void SceneObject::SetLocalEuler(const glm::vec3& degrees) {
    localRotation_ = glm::quat(glm::radians(degrees));
    Moved();
}

glm::vec3 SceneObject::LocalEuler() const { return glm::degrees(glm::eulerAngles(localRotation_)); }

// Scales first, then rotates, then translates: with scale 2, no rotation and position (5, 0, 0),
// the point (1, 0, 0) maps to (7, 0, 0).
glm::mat4 SceneObject::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

void SceneObject::MarkStale() {
    worldStale_ = true;
    for (auto& child : children_) child->Moved();
}

void SceneObject::RefreshWorld() const {
    if (!worldStale_) return;
    if (parent_) {
        // Refreshes stale ancestors first, so a fresh object never sits under a stale one, which
        // is what lets Moved stop early.
        parent_->RefreshWorld();
        world_ = parent_->world_ * LocalMatrix();
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        world_ = LocalMatrix();
        worldRotation_ = localRotation_;
    }
    worldStale_ = false;
}

const glm::mat4& SceneObject::WorldMatrix() const {
    RefreshWorld();
    return world_;
}

glm::vec3 SceneObject::Position() const { return glm::vec3(WorldMatrix()[3]); }

void SceneObject::SetPosition(const glm::vec3& world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    // Undoes the parent's transform: with an unrotated parent at (10, 0, 0) and scale 2, world
    // (14, 0, 0) becomes local (2, 0, 0).
    glm::mat4 inv = glm::inverse(parent_->WorldMatrix());
    SetLocalPosition(glm::vec3(inv * glm::vec4(world, 1.0f)));
}

glm::quat SceneObject::Rotation() const {
    RefreshWorld();
    return worldRotation_;
}

glm::vec3 SceneObject::Forward() const { return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }

}  // namespace gw
