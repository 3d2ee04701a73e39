/*
 * Drops a pending quit request, so the next scene starts without one.
 */
#include "game/content/ProcessState.h"

#include "engine/core/QuitRequest.h"

void ResetProcessStateForTests() {
    gw::ClearQuitRequest();
}
