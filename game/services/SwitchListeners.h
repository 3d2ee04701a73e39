// The listeners of an on/off switch (sound, vibration): called in binding order with the
// new state. A listener bound with an owner is dropped once the owner is destroyed, so a
// switch never calls into a button that is gone; one that throws is logged and skipped.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class SwitchListeners {
public:
    explicit SwitchListeners(const char* what) : what_(what) {}
    void Add(gw::Component* owner, std::function<void(bool)> call);
    void Notify(bool on);

private:
    struct Listener {
        bool hasOwner = false;
        gw::Ref<gw::Component> owner;
        std::function<void(bool)> call;
    };
    const char* what_;
    std::vector<Listener> listeners_;
};
