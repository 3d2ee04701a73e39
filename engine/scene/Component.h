// A behaviour attached to a scene object. The engine calls its hooks:
//   OnCreate  once, when its object is first active in the hierarchy
//   OnEnable  right after OnCreate, and each time it becomes active and enabled again
//   OnStart   once, before its first frame step
//   OnUpdate  each frame while its object is active in the hierarchy and it is enabled
//   OnDisable each time it stops being active or enabled, and before destruction
//   OnDestroy once, when its object is destroyed (only if OnCreate ran)
#pragma once

#include <functional>

#include "engine/scene/Ref.h"

namespace gw {

class Scene;
class SceneObject;
struct TimerHandle;

class Component : public RefTarget {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Object() const { return *object_; }
    Scene& GetScene() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy and enabled: the component gets frame steps.
    bool IsActiveAndEnabled() const;

    // Timers bound to this component: never run after it is destroyed.
    TimerHandle After(float seconds, std::function<void()> call);
    TimerHandle Every(float seconds, std::function<void()> call);
    TimerHandle AfterRealTime(float seconds, std::function<void()> call);
    void Cancel(TimerHandle& timer);

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    int updateSlot_ = -1;
};

}  // namespace gw
