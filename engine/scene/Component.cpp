/*
 * Switches a component on and off with its hooks paired, and forwards its timers to the scene with
 * the component as their owner. The scene is reached through the object, so these calls need a
 * component already attached to one.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace gw {

Component::~Component() {
    if (object_ && updateSlot_ >= 0) object_->GetScene().UnregisterUpdate(*this);
}

Scene& Component::GetScene() const { return object_->GetScene(); }

bool Component::IsActiveAndEnabled() const { return live_; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Here the recorded flag is all that changes; no hook runs for a component not yet created or
    // under an inactive object.
    if (!object_ || !created_ || !object_->ActiveInHierarchy()) return;
    if (enabled && !live_) {
        // Set before the hook, so code called from OnEnable already sees the component as active.
        live_ = true;
        Guarded("enabled", [this] { OnEnable(); });
        if (!started_) GetScene().QueueStart(*this);
    } else if (!enabled && live_) {
        live_ = false;
        Guarded("disabled", [this] { OnDisable(); });
    }
}

TimerHandle Component::After(float seconds, std::function<void()> call) {
    return GetScene().timers.After(seconds, this, std::move(call));
}

TimerHandle Component::Every(float seconds, std::function<void()> call) {
    return GetScene().timers.Every(seconds, this, std::move(call));
}

TimerHandle Component::AfterRealTime(float seconds, std::function<void()> call) {
    return GetScene().timers.AfterRealTime(seconds, this, std::move(call));
}

void Component::Cancel(TimerHandle& timer) { GetScene().timers.Cancel(timer); }

}  // namespace gw
