/*
 * Sets the source up for single effects, which PlayClip starts with PlayOneShot instead of making
 * them the source's clip.
 */
#include "game/services/SFXManager.h"

void SFXManager::Init() {
    SoundManagerBase::Init();
    type = AudioType::SFX;
    if (gw::AudioSource* source = audiosource.Get()) {
        source->playOnEnable = false;
        source->loop = false;
        // Full volume holds until AudioManager, created later, applies the stored switch.
        source->volume = 1.0f;
    }
}

void SFXManager::PlayClip(int index) {
    const gw::AudioClipRef* clip = ClipAt(index);
    if (!clip) return;
    if (gw::AudioSource* source = audiosource.Get()) source->PlayOneShot(*clip);
    LogPlayed("AudioManager:PlaySFX", **clip);
}

void SFXManager::Play(int index) {
    if (SFXManager* player = Instance()) player->PlayClip(index);
}
