#include "game/content/sounds/GameSounds.h"

#include <memory>
#include <string>

#include "game/content/sounds/Scores.h"
#include "game/services/AudioManager.h"

namespace {

// A clip that carries the name of its score and no sound yet.
gw::AudioClipRef Unrendered(const std::string& name) {
    auto clip = std::make_shared<gw::AudioClip>();
    clip->name = name;
    return clip;
}

}  // namespace

AudioManager* BuildSoundManagers(gw::SceneObject& parent) {
    gw::SceneObject* music = parent.AddChild("BGMManager");
    music->Add<gw::AudioSource>();
    auto* bgm = music->Add<BGMManager>();
    for (const auto& score : sounds::MusicScores()) bgm->bgm_clip_list.push_back(Unrendered(score.name));

    gw::SceneObject* effects = parent.AddChild("SFXManager");
    effects->Add<gw::AudioSource>();
    auto* sfx = effects->Add<SFXManager>();
    for (const auto& score : sounds::EffectScores()) sfx->clip_list.push_back(Unrendered(score.name));

    // After both players: its set-up sets their volume from the stored switch.
    auto* manager = parent.AddChild("AudioManager")->Add<AudioManager>();
    manager->sfxManager = sfx;
    manager->bgmManager = bgm;
    return manager;
}
