/*
 * Hands the effect index to AudioManager::PlaySFX on each OnEnable.
 */
#include "game/services/SoundOnShow.h"

#include "game/services/AudioManager.h"

void SoundOnShow::OnEnable() {
    AudioManager::PlaySFX(effect);
}
