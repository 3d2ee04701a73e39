// The vibration switch (stored under "VibratorEnable", on when missing) and the one door
// through which the game vibrates: Trigger(level) plays a haptic type when the switch is on.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Session.h"
#include "engine/scene/Component.h"
#include "game/services/SwitchListeners.h"

class VibratorManager : public gw::Component {
public:
    static inline const std::string kPrefKey = "VibratorEnable";

    static bool VibratorEnable() { return vibratorEnable; }
    // Sets the switch, stores it and tells every listener.
    static void SetVibratorEnable(bool v);
    static void Switch() { SetVibratorEnable(!VibratorEnable()); }
    static void Trigger(int level);
    // Appends the listener, then tells every listener the current state. With an owner,
    // the listener is dropped once the owner is destroyed.
    static void BindEvent(std::function<void(bool)> actionEvent);
    static void BindEvent(gw::Component* owner, std::function<void(bool)> actionEvent);
    static bool IsiPad();

protected:
    void OnCreate() override;

private:
    static inline gw::SessionField<SwitchListeners> OnSwitch{
        SwitchListeners("vibration switch listener")};
    static inline gw::SessionField<bool> vibratorEnable{true};
};
