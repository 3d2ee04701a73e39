// The running scene: owns the object tree and runs the frame.
// Frame order: input is latched; UI input (button clicks, scroll drags) is handled;
// pending starts run; frame steps run in creation order; the run's own frame work (the
// platform's) runs; timers and tweens advance on game time; deferred destructions run.
// Drawing is the window's business afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/Timers.h"
#include "engine/scene/Tweens.h"

namespace gw {

class Scene;

// The overlay UI lives in the folder above the scene (engine/ui, reached through UiOf); the
// scene only keeps it and hands it the latched input before the frame steps.
class SceneUi {
public:
    virtual ~SceneUi() = default;
    virtual void HandleInput(Scene& scene) = 0;
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The invisible, always active root; objects made with a null parent go under it.
    SceneObject& Root() { return *root_; }
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Builds a copy of the template under parent (the root when null); returns its root.
    SceneObject* Instantiate(const Template& tmpl, SceneObject* parent = nullptr);

    // First active object in scene order (depth first) with that name or tag.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
    // Any object of that name, shown or not, in scene order (tools and tests).
    SceneObject* FindAny(std::string_view name) const;

    // One fixed step of the frame; afterFrameSteps, when given, runs right after the
    // frame steps, guarded as one of them.
    void Step(const std::function<void()>& afterFrameSteps = nullptr);

    Time time;
    Timers timers;
    Tweens tweens;
    Input input;
    // Filled once, by the first UiOf(scene): when the first canvas is made, or when first asked.
    SceneUi* UiSlot() const { return ui_.get(); }
    void FillUiSlot(std::unique_ptr<SceneUi> ui) { ui_ = std::move(ui); }

    // Number of objects and components waiting for destruction at the end of the frame.
    size_t PendingDestroyCount() const { return destroyQueue_.size(); }
    // Runs the end-of-frame destructions now (also called by Step).
    void RunDeferredDestroys();

private:
    friend class SceneObject;
    friend class Component;
    void QueueStart(Component& c);
    void RegisterUpdate(Component& c);
    void UnregisterUpdate(Component& c);
    void QueueDestroy(SceneObject& o);
    void RunPendingStarts();
    void RunFrameSteps();
    void DestroyNow(SceneObject& o);
    void DisableTree(SceneObject& o);
    void DestroyHooks(SceneObject& o);

    std::unique_ptr<SceneObject> root_;
    std::unique_ptr<SceneUi> ui_;
    std::vector<Component*> updates_;  // in creation order; nulls are swept after the frame steps
    bool updatesHaveHoles_ = false;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> startsNow_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<SceneObject>> destroyingNow_;
};

}  // namespace gw
