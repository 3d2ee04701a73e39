#include "game/content/sounds/GameSounds.h"

#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/content/sounds/Scores.h"
#include "game/core/GameManager.h"
#include "game/services/AudioManager.h"
#include "game/services/SoundBtnUI.h"
#include "game/services/SoundEffects.h"

namespace {

// A clip that carries the name of its score and no sound yet.
gw::AudioClipRef Unrendered(const std::string& name) {
    auto clip = std::make_shared<gw::AudioClip>();
    clip->name = name;
    return clip;
}

// Asks the sound device for the game's sounds at the start, and hands each clip to the
// player whose list has its name as it arrives. And the music follows the screen: the
// menu's theme on the menus, the lighter bed in play, crossfading as the screen changes.
class SoundArrivals : public gw::Component {
public:
    static constexpr float kCrossfadeSeconds = 1.5f;

    gw::Ref<BGMManager> music;
    gw::Ref<SFXManager> effects;

protected:
    void OnStart() override { gw::Sound().Start(&sounds::Bank); }
    void OnUpdate() override {
        gw::AudioClipRef clip;
        while (gw::Sound().TakeRendered(clip)) {
            if (BGMManager* bgm = music.Get(); bgm && bgm->TakeLoadedClip(clip) >= 0) continue;
            if (SFXManager* sfx = effects.Get()) sfx->TakeLoadedClip(clip);
        }
        const int wanted = GameManager::gameState == GameState::Menu ? bgm::kMenu : bgm::kLevel;
        if (BGMManager* bgm = music.Get(); bgm && bgm->Playing() >= 0 && bgm->Playing() != wanted)
            bgm->FadeToBgm(wanted, kCrossfadeSeconds);
    }
};

}  // namespace

AudioManager* BuildSoundManagers(gw::SceneObject& parent) {
    gw::SceneObject* music = parent.AddChild("BGMManager");
    music->Add<gw::AudioSource>();
    auto* bgm = music->Add<BGMManager>();
    for (const auto& score : sounds::MusicScores())
        bgm->bgm_clip_list.push_back(Unrendered(score.name));

    gw::SceneObject* effects = parent.AddChild("SFXManager");
    effects->Add<gw::AudioSource>();
    auto* sfx = effects->Add<SFXManager>();
    for (const auto& score : sounds::EffectScores())
        sfx->clip_list.push_back(Unrendered(score.name));

    // After both players: its set-up sets their volume from the stored switch.
    auto* manager = parent.AddChild("AudioManager")->Add<AudioManager>();
    manager->sfxManager = sfx;
    manager->bgmManager = bgm;
    auto* arrivals = parent.AddChild("SoundArrivals")->Add<SoundArrivals>();
    arrivals->music = bgm;
    arrivals->effects = sfx;
    return manager;
}

void PlayPressSounds(gw::Scene& scene) {
    gw::UiOf(scene).onClick = [](gw::Button& button) {
        if (!button.Object().Get<SoundBtnUI>()) AudioManager::PlaySFX(sfx::kButton);
    };
}
