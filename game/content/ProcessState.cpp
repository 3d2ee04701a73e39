#include "game/content/ProcessState.h"

#include "engine/core/QuitRequest.h"
#include "engine/ui/Feedback.h"
#include "game/levels/ReadingLevel.h"
#include "game/services/AndroidTaptic.h"
#include "game/services/AudioManager.h"
#include "game/services/GameSettings.h"
#include "game/services/VibratorManager.h"

void ResetProcessStateForTests() {
    VibratorManager::ResetForTests();
    AudioManager::ResetForTests();
    AndroidTaptic::ResetForTests();
    GameSettings::ResetForTests();
    gw::reducedMotion = false;
    gw::ClearQuitRequest();
    ReadingLevel::widgetsOwner = nullptr;
}
