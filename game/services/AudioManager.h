// The sound switch (stored under "SoundOn", on when missing) and the music and effects
// volumes (0 to 100 %, each stored under its own key, full when missing), applied as the
// volume of the music and effects players: the switch off mutes both. And the door
// through which the game plays sounds: PlaySFX(index) with an index of SoundEffects.h,
// PlayBgm(index) for the music.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SessionRef.h"
#include "game/services/BGMManager.h"
#include "game/services/SFXManager.h"
#include "game/services/SwitchListeners.h"

class AudioManager : public gw::Component {
public:
    static inline const std::string kPrefKey = "SoundOn";
    static inline const std::string kMusicVolumeKey = "musicVolume";
    static inline const std::string kEffectsVolumeKey = "effectsVolume";
    static constexpr int kFullVolume = 100;

    gw::Ref<SFXManager> sfxManager;
    gw::Ref<BGMManager> bgmManager;

    static bool SoundOn() { return _soundon; }
    // Sets the switch, stores it, sets both players' volume and tells every listener.
    static void SetSoundOn(bool v);
    static void Switch() { SetSoundOn(!SoundOn()); }
    // Percent, 0 to 100; a stored value outside that heals to full with one line.
    static int MusicVolume();
    static int EffectsVolume();
    // Stores the volume (clamped to 0 to 100) at once and applies it.
    static void SetMusicVolume(int percent);
    static void SetEffectsVolume(int percent);
    // The gain a player gets for a volume: the square of the share, so that each step of
    // the slider sounds about as much quieter as the one before.
    static float GainFor(int percent, bool soundOn);
    static void PlaySFX(int index);
    static void PlayBgm(int index);
    // Appends the listener, then tells every listener the current state. With an owner,
    // the listener is dropped once the owner is destroyed.
    static void BindEvent(std::function<void(bool)> actionEvent);
    static void BindEvent(gw::Component* owner, std::function<void(bool)> actionEvent);

protected:
    // Must be created after both players, so that the stored switch is the volume that holds.
    void OnCreate() override;

private:
    static void ApplyVolumes();
    static int ReadVolume(const std::string& key);
    static inline gw::SessionRef<AudioManager> Instance;
    static inline gw::SessionField<SwitchListeners> OnSwitch{
        SwitchListeners("sound switch listener")};
    static inline gw::SessionField<bool> _soundon{true};
};
