/*
 * Keeps the callbacks of a switch in binding order and runs them with the new state, erasing those
 * whose owner is gone after the loop.
 */
#include "game/services/SwitchListeners.h"

#include "engine/core/Guard.h"

void SwitchListeners::Add(gw::Component* owner, std::function<void(bool)> call) {
    if (call) listeners_.push_back(Listener{owner != nullptr, owner, std::move(call)});
}

void SwitchListeners::Notify(bool on) {
    // Listeners bound while these run hear from the next change on.
    const size_t count = listeners_.size();
    bool anyGone = false;
    for (size_t i = 0; i < count; ++i) {
        if (listeners_[i].hasOwner && !listeners_[i].owner) {
            anyGone = true;
            continue;
        }
        // Runs a copy: a callback that binds another listener can make the vector move its
        // elements.
        std::function<void(bool)> call = listeners_[i].call;
        gw::Guarded(what_, [&] { call(on); });
    }
    if (anyGone)
        std::erase_if(listeners_, [](const Listener& l) { return l.hasOwner && !l.owner; });
}
