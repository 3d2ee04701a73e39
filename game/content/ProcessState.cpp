#include "game/content/ProcessState.h"

#include "engine/core/QuitRequest.h"
#include "engine/ui/Feedback.h"
#include "game/levels/ReadingLevel.h"

void ResetProcessStateForTests() {
    gw::reducedMotion = false;
    gw::ClearQuitRequest();
    ReadingLevel::widgetsOwner = nullptr;
}
