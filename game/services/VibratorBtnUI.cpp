/*
 * A click flips the switch in VibratorManager, and the listener bound in OnStart updates the
 * icons. On an iPad the object hides itself and firstload stays false, so nothing is bound.
 */
#include "game/services/VibratorBtnUI.h"

#include "engine/scene/SceneObject.h"
#include "game/services/VibratorManager.h"

void VibratorBtnUI::OnCreate() {
    // Tablets of that kind have no vibrator: the switch would do nothing.
    if (VibratorManager::IsiPad()) {
        Object().SetActive(false);
        return;
    }
    if (gw::Button* b = btn.Get()) b->AddListener(this, "VibratorBtnUI", [this] { OnClick(); });
    firstload = true;
}

void VibratorBtnUI::OnStart() {
    if (!firstload) return;
    firstload = false;
    VibratorManager::BindEvent(this, [this](bool on) { UpdateInfo(on); });
}

void VibratorBtnUI::OnClick() {
    VibratorManager::Switch();
    // Level 1 is a light impact, felt only when the click turned vibration on.
    VibratorManager::Trigger(1);
}

void VibratorBtnUI::UpdateInfo(bool vibratoron) {
    if (vibratorOn) vibratorOn->Object().SetActive(vibratoron);
    if (vibratorOff) vibratorOff->Object().SetActive(!vibratoron);
}
