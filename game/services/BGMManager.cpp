/*
 * Plays the background music through the base class's audio source and remembers the index last
 * asked for, so that a clip arriving late can still be started.
 */
#include "game/services/BGMManager.h"

void BGMManager::Init() {
    SoundManagerBase::Init();
    type = AudioType::BGM;
    if (gw::AudioSource* source = audiosource.Get()) {
        source->playOnEnable = true;
        source->loop = true;
        source->music = true;  // steps back under the jingles that duck it
    }
    PlayBgm(0);
    // Only a starting value: AudioManager, created later, puts the stored gain in its place.
    if (gw::AudioSource* source = audiosource.Get()) source->volume = 1.0f;
}

void BGMManager::PlayBgm(int index) {
    const gw::AudioClipRef* clip = ClipAt(index);
    if (!clip) return;
    // Recorded for OnClipLoaded: if 0 and then 2 are asked for before either has loaded, only the
    // arrival of 2 starts the music.
    playing_ = index;
    if (gw::AudioSource* source = audiosource.Get()) {
        source->clip = *clip;
        source->Play();
    }
    LogPlayed("AudioManager:PlayBgm", **clip);
}

void BGMManager::FadeToBgm(int index, float seconds) {
    const gw::AudioClipRef* clip = ClipAt(index);
    if (!clip) return;
    playing_ = index;
    if (gw::AudioSource* source = audiosource.Get()) source->CrossfadeTo(*clip, seconds);
    LogPlayed("AudioManager:PlayBgm", **clip);
}

void BGMManager::PlayBgmClip(int index) {
    if (BGMManager* player = Instance()) player->PlayBgm(index);
}

void BGMManager::OnClipLoaded(int index) {
    // The music asked for before its sound arrived starts now, without a second log line.
    if (index != playing_) return;
    if (gw::AudioSource* source = audiosource.Get()) {
        source->clip = bgm_clip_list[index];
        if (source->IsActiveAndEnabled()) source->Play();
    }
}
