/*
 * Keeps one sound switch for effects and music. SetSoundOn stores it in the preferences, sets both
 * volumes to 1 or 0, then notifies the listeners; the managers are reached through Instance, and
 * playing does nothing without it.
 */
#include "game/services/AudioManager.h"

#include "engine/platform/PrefStore.h"

void AudioManager::OnCreate() {
    // Must come before SetSoundOn, which finds the audio sources through Instance.
    Instance = this;
    // Stored back at once, so a first launch records the switch as on.
    SetSoundOn(gw::Prefs().GetInt(kPrefKey, 1) == 1);
}

void AudioManager::SetSoundOn(bool v) {
    _soundon = v;
    gw::Prefs().SetInt(kPrefKey, v ? 1 : 0);
    const float volume = v ? 1.0f : 0.0f;
    if (AudioManager* manager = Instance.Get()) {
        if (SFXManager* sfx = manager->sfxManager.Get(); sfx && sfx->audiosource)
            sfx->audiosource->volume = volume;
        if (BGMManager* bgm = manager->bgmManager.Get(); bgm && bgm->audiosource)
            bgm->audiosource->volume = volume;
    }
    OnSwitch.Notify(v);
}

// The switch is not checked here; switching off works through the volume.
void AudioManager::PlaySFX(int index) {
    if (AudioManager* manager = Instance.Get())
        if (SFXManager* sfx = manager->sfxManager.Get()) sfx->PlayClip(index);
}

void AudioManager::PlayBgm(int index) {
    if (AudioManager* manager = Instance.Get())
        if (BGMManager* bgm = manager->bgmManager.Get()) bgm->PlayBgm(index);
}

void AudioManager::BindEvent(std::function<void(bool)> actionEvent) {
    BindEvent(nullptr, std::move(actionEvent));
}

void AudioManager::BindEvent(gw::Component* owner, std::function<void(bool)> actionEvent) {
    if (!actionEvent) return;
    OnSwitch.Add(owner, std::move(actionEvent));
    // Tells a new listener the current state at once. Listeners bound earlier are notified again
    // too, so they must tolerate repeats.
    OnSwitch.Notify(SoundOn());
}

void AudioManager::ResetForTests() {
    Instance = nullptr;
    OnSwitch.Clear();
    _soundon = true;
    BGMManager::ResetForTests();
    SFXManager::ResetForTests();
}
