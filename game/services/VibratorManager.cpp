/*
 * Holds an on/off flag in memory and in the preferences, passes each change to the bound
 * listeners, and lets a haptic through only while the flag is on.
 */
#include "game/services/VibratorManager.h"

#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Vibrator.h"
#include "game/services/AndroidTaptic.h"

void VibratorManager::OnCreate() {
    // Stored back at once, so a first launch records the switch as on.
    SetVibratorEnable(gw::Prefs().GetInt(kPrefKey, 1) == 1);
}

void VibratorManager::SetVibratorEnable(bool v) {
    vibratorEnable = v;
    gw::Prefs().SetInt(kPrefKey, v ? 1 : 0);
    // Told last, so a listener that asks VibratorEnable() gets the new value.
    OnSwitch->Notify(v);
}

void VibratorManager::Trigger(int level) {
    if (!VibratorEnable()) {
        gw::Log("[VibratorManager]:VibratorEnable==False");
        return;
    }
    AndroidTaptic::Haptic(level);
}

void VibratorManager::BindEvent(std::function<void(bool)> actionEvent) {
    BindEvent(nullptr, std::move(actionEvent));
}

void VibratorManager::BindEvent(gw::Component* owner, std::function<void(bool)> actionEvent) {
    if (!actionEvent) return;
    OnSwitch->Add(owner, std::move(actionEvent));
    // Earlier listeners are called again too, so a callback must cope with hearing an unchanged
    // state.
    OnSwitch->Notify(VibratorEnable());
}

bool VibratorManager::IsiPad() {
    return gw::Vibration().DeviceModel().find("iPad") != std::string::npos;
}
