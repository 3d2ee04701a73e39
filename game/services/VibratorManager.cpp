#include "game/services/VibratorManager.h"

#include "engine/platform/Log.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Vibrator.h"
#include "engine/scene/Guard.h"
#include "game/services/AndroidTaptic.h"

void VibratorManager::OnCreate() {
    // Stored back at once, so a first launch records the switch as on.
    SetVibratorEnable(gw::Prefs().GetInt(kPrefKey, 1) == 1);
}

void VibratorManager::SetVibratorEnable(bool v) {
    vibratorEnable = v;
    gw::Prefs().SetInt(kPrefKey, v ? 1 : 0);
    Notify(v);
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
    OnSwitch.push_back(Listener{owner != nullptr, owner, std::move(actionEvent)});
    Notify(VibratorEnable());
}

bool VibratorManager::IsiPad() {
    return gw::Vibration().DeviceModel().find("iPad") != std::string::npos;
}

void VibratorManager::Notify(bool v) {
    // Listeners bound while these run hear from the next change on.
    const size_t count = OnSwitch.size();
    bool anyGone = false;
    for (size_t i = 0; i < count; ++i) {
        if (OnSwitch[i].hasOwner && !OnSwitch[i].owner) {
            anyGone = true;
            continue;
        }
        std::function<void(bool)> call = OnSwitch[i].call;
        gw::Guarded("vibration switch listener", [&] { call(v); });
    }
    if (anyGone) std::erase_if(OnSwitch, [](const Listener& l) { return l.hasOwner && !l.owner; });
}

void VibratorManager::ResetForTests() {
    OnSwitch.clear();
    vibratorEnable = true;
}
