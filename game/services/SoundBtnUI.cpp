/*
 * A click only flips the switch in AudioManager; the icons follow through the listener bound in
 * OnStart. Binding also reports the current state at once, so they start out right.
 */
#include "game/services/SoundBtnUI.h"

#include "engine/scene/SceneObject.h"
#include "game/services/AudioManager.h"
#include "game/services/SoundEffects.h"

void SoundBtnUI::OnCreate() {
    if (gw::Button* b = btn.Get()) b->AddListener(this, "SoundBtnUI", [this] { OnClick(); });
    firstload = true;
}

void SoundBtnUI::OnStart() {
    if (!firstload) return;
    // Cleared so that the listener is bound just once.
    firstload = false;
    AudioManager::BindEvent(this, [this](bool on) { UpdateInfo(on); });
}

void SoundBtnUI::OnClick() {
    // Heard only when the click turned the sound on: at volume 0 it plays silently.
    AudioManager::Switch();
    AudioManager::PlaySFX(sfx::kClick);
}

void SoundBtnUI::UpdateInfo(bool soundon) {
    if (soundOn) soundOn->Object().SetActive(soundon);
    if (soundOff) soundOff->Object().SetActive(!soundon);
}
