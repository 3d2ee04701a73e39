/*
 * Runs the frame over a tree of objects, and creates, finds and tears down those objects.
 * SceneObject registers a component for updates when it is attached and queues its start when it
 * is activated; Step then works through those lists in a fixed order. Destruction is queued too,
 * so an object stays whole until RunDeferredDestroys disables its subtree, calls the destroyed
 * hooks and frees it. Hooks may change the scene during these walks, hence the Refs, nulled slots
 * and swapped lists.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Guard.h"

namespace gw {

Scene::Scene() : root_(std::make_unique<SceneObject>(*this, "")) {
    root_->isRoot_ = true;
    root_->RefreshActive();
}

Scene::~Scene() {
    // Components get their disabled and destroyed hooks, so they can unsubscribe from
    // anything that outlives the scene.
    RunDeferredDestroys();
    DisableTree(*root_);
    DestroyHooks(*root_);
    // Freed by hand while the update list and queues still exist; they are declared after root_,
    // so they would otherwise be destroyed before it.
    root_.reset();
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    return (parent ? parent : root_.get())->AddChild(std::move(name));
}

SceneObject* Scene::Instantiate(const Template& tmpl, SceneObject* parent) {
    // Built detached (inactive in the hierarchy, so no hooks run yet), then attached.
    auto copy = std::make_unique<SceneObject>(*this, tmpl.name);
    SceneObject* raw = copy.get();
    if (tmpl.build) tmpl.build(*raw);
    raw->activeSelf_ = tmpl.active;
    SceneObject* under = parent ? parent : root_.get();
    raw->parent_ = under;
    under->children_.push_back(std::move(copy));
    // The copy now has a parent to take its state from. If both are active, the hooks run here,
    // before the caller gets the pointer; otherwise they wait for activation.
    raw->RefreshActive();
    return raw;
}

namespace {
template <class Pred>
SceneObject* FindFirst(SceneObject& at, const Pred& pred) {
    for (size_t i = 0; i < at.ChildCount(); ++i) {
        SceneObject* child = at.Child(i);
        // An inactive child hides its whole subtree from the search.
        if (!child->ActiveInHierarchy()) continue;
        if (pred(*child)) return child;
        if (SceneObject* found = FindFirst(*child, pred)) return found;
    }
    return nullptr;
}

SceneObject* FindAnyIn(SceneObject& at, std::string_view name) {
    for (size_t i = 0; i < at.ChildCount(); ++i) {
        SceneObject* child = at.Child(i);
        if (child->Name() == name) return child;
        if (SceneObject* found = FindAnyIn(*child, name)) return found;
    }
    return nullptr;
}

void CollectTagged(SceneObject& at, std::string_view tag, std::vector<SceneObject*>& out) {
    for (size_t i = 0; i < at.ChildCount(); ++i) {
        SceneObject* child = at.Child(i);
        if (!child->ActiveInHierarchy()) continue;
        if (child->Tag() == tag) out.push_back(child);
        CollectTagged(*child, tag, out);
    }
}
}  // namespace

SceneObject* Scene::Find(std::string_view name) const {
    return FindFirst(*root_, [name](const SceneObject& o) { return o.Name() == name; });
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    return FindFirst(*root_, [tag](const SceneObject& o) { return o.Tag() == tag; });
}

SceneObject* Scene::FindAny(std::string_view name) const { return FindAnyIn(*root_, name); }

void Scene::FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
    CollectTagged(*root_, tag, out);
}

void Scene::QueueStart(Component& c) {
    c.startQueued_ = true;
    pendingStarts_.emplace_back(&c);
}

void Scene::RegisterUpdate(Component& c) {
    c.updateSlot_ = static_cast<int>(updates_.size());
    updates_.push_back(&c);
}

// Leaves a null instead of erasing, so the slots of other components and the index of a running
// RunFrameSteps stay valid.
void Scene::UnregisterUpdate(Component& c) {
    if (c.updateSlot_ < 0) return;
    updates_[static_cast<size_t>(c.updateSlot_)] = nullptr;
    c.updateSlot_ = -1;
    updatesHaveHoles_ = true;
}

void Scene::QueueDestroy(SceneObject& o) { destroyQueue_.emplace_back(&o); }

void Scene::Step(const std::function<void()>& afterFrameSteps) {
    time.BeginFrame();
    input.BeginFrame();
    if (ui_) ui_->HandleInput(*this);
    RunPendingStarts();
    RunFrameSteps();
    if (afterFrameSteps) Guarded("frame step", afterFrameSteps);
    timers.Advance(time.deltaTime, time.unscaledDeltaTime);
    tweens.Advance(time.deltaTime);
    RunDeferredDestroys();
}

void Scene::RunPendingStarts() {
    // A start queued by an OnStart hook lands in the other list and waits for the next step.
    startsNow_.swap(pendingStarts_);
    for (auto& ref : startsNow_) {
        Component* c = ref.Get();
        if (!c || c->started_) continue;
        // startQueued_ stays true here, so ActivateComponent does not queue the component a second
        // time.
        if (!c->live_) {
            pendingStarts_.push_back(ref);  // starts once it is active and enabled
            continue;
        }
        c->started_ = true;
        c->startQueued_ = false;
        Guarded("start", [c] { c->OnStart(); });
    }
    startsNow_.clear();
}

void Scene::RunFrameSteps() {
    // Components made during the steps wait for their start, so the count is fixed here.
    const size_t count = updates_.size();
    constexpr size_t kPrefetchAhead = 32;  // components are scattered over the heap
    for (size_t i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count) __builtin_prefetch(updates_[i + kPrefetchAhead]);
        Component* c = updates_[i];
        if (!c || !c->started_ || !c->live_) continue;
        Guarded("frame step", [c] { c->OnUpdate(); });
    }
    if (!updatesHaveHoles_) return;
    // Closes the gaps in place, keeping the order: [A, null, B] becomes [A, B], and B's slot goes
    // from 2 to 1.
    size_t kept = 0;
    for (Component* c : updates_) {
        if (!c) continue;
        c->updateSlot_ = static_cast<int>(kept);
        updates_[kept++] = c;
    }
    updates_.resize(kept);
    updatesHaveHoles_ = false;
}

void Scene::DisableTree(SceneObject& o) {
    for (auto& c : o.components_) o.DeactivateComponent(*c);
    o.activeInHierarchy_ = false;
    for (size_t i = 0; i < o.children_.size(); ++i) DisableTree(*o.children_[i]);
}

void Scene::DestroyHooks(SceneObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // A component that never had its created hook gets no destroyed hook either.
        if (c.created_) Guarded("destroyed", [&c] { c.OnDestroy(); });
    }
    for (size_t i = 0; i < o.children_.size(); ++i) DestroyHooks(*o.children_[i]);
}

void Scene::DestroyNow(SceneObject& o) {
    // The hooks below may free this object, so the Ref is checked before o is touched again.
    Ref<SceneObject> self(&o);
    DisableTree(o);
    if (!self) return;
    DestroyHooks(o);
    if (!self || !o.parent_) return;
    std::unique_ptr<SceneObject> owned = o.parent_->DetachChild(&o);
}

void Scene::RunDeferredDestroys() {
    // Destroyed hooks may ask for more destructions; those run in the same pass.
    for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
        // Hooks queue further objects in the other list while this one is walked. A child queued
        // together with its parent reads as null once the parent is freed. Whatever is left after
        // 64 rounds stays queued for the next call.
        destroyingNow_.swap(destroyQueue_);
        for (auto& ref : destroyingNow_)
            if (SceneObject* o = ref.Get()) DestroyNow(*o);
        destroyingNow_.clear();
    }
}

}  // namespace gw
