/*
 * Keeps the sound switch and the two volumes in the preference store and turns them into the gain
 * of the music and effects players. The volume setters store first and then call ApplyVolumes,
 * which reads the volumes back from the store, while the switch is also held in a session field.
 * The static methods reach the players through the instance registered in OnCreate and leave out a
 * player that is missing.
 */
#include "game/services/AudioManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"

void AudioManager::OnCreate() {
    // Set first, since SetSoundOn reaches the players through Instance.
    Instance = this;
    // Stored back at once, so a first launch records the switch as on.
    SetSoundOn(gw::Prefs().GetInt(kPrefKey, 1) == 1);
}

void AudioManager::SetSoundOn(bool v) {
    _soundon = v;
    gw::Prefs().SetInt(kPrefKey, v ? 1 : 0);
    ApplyVolumes();
    OnSwitch->Notify(v);
}

// The clamp keeps the share within 0 to 1 for any input: 50 gives 0.5 and a gain of 0.25, 130
// counts as 100 and gives 1.
float AudioManager::GainFor(int percent, bool soundOn) {
    if (!soundOn) return 0.0f;
    const float share = static_cast<float>(std::clamp(percent, 0, kFullVolume)) / kFullVolume;
    return share * share;
}

int AudioManager::ReadVolume(const std::string& key) {
    const int stored = gw::Prefs().GetInt(key, kFullVolume);
    if (stored >= 0 && stored <= kFullVolume) return stored;
    gw::Log("prefs: \"" + key + "\" holds " + std::to_string(stored) +
            ", not a volume from 0 to 100; read as 100");
    // Written back so that later reads find a valid value and do not log again.
    gw::Prefs().SetInt(key, kFullVolume);
    return kFullVolume;
}

int AudioManager::MusicVolume() { return ReadVolume(kMusicVolumeKey); }
int AudioManager::EffectsVolume() { return ReadVolume(kEffectsVolumeKey); }

void AudioManager::SetMusicVolume(int percent) {
    gw::Prefs().SetInt(kMusicVolumeKey, std::clamp(percent, 0, kFullVolume));
    ApplyVolumes();
}

void AudioManager::SetEffectsVolume(int percent) {
    gw::Prefs().SetInt(kEffectsVolumeKey, std::clamp(percent, 0, kFullVolume));
    ApplyVolumes();
}

void AudioManager::ApplyVolumes() {
    AudioManager* manager = Instance.Get();
    if (!manager) return;
    if (SFXManager* sfx = manager->sfxManager.Get(); sfx && sfx->audiosource)
        sfx->audiosource->volume = GainFor(EffectsVolume(), _soundon);
    if (BGMManager* bgm = manager->bgmManager.Get(); bgm && bgm->audiosource)
        bgm->audiosource->volume = GainFor(MusicVolume(), _soundon);
}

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
    // An empty function is neither added nor does it cause a round of notifications.
    if (!actionEvent) return;
    OnSwitch->Add(owner, std::move(actionEvent));
    OnSwitch->Notify(SoundOn());
}
