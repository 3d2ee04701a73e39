// The game's music and effects players and the sound manager, as an editor would place
// them: clips named after their scores, in the order of game/services/SoundEffects.h.
// The clips start without sound; their sound arrives once the sound font has rendered
// the scores, off the main thread (never headless, never without a sound device).
#pragma once

#include "engine/scene/SceneObject.h"

namespace gw {
class Scene;
}
class AudioManager;

// Makes "BGMManager", "SFXManager" and then "AudioManager" under parent.
AudioManager* BuildSoundManagers(gw::SceneObject& parent);

// Every button the player presses plays the press effect (the sound button plays its own).
void PlayPressSounds(gw::Scene& scene);
