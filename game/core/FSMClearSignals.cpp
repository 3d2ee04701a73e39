/*
 * Resets each listed trigger by name, in list order; an empty list leaves the animator untouched.
 */
#include "game/core/FSMClearSignals.h"

void FSMClearSignals::OnStateEnter(gw::Animator& animator) {
    for (const std::string& trigger : clearAtEnter) animator.ResetTrigger(trigger);
}

void FSMClearSignals::OnStateExit(gw::Animator& animator) {
    for (const std::string& trigger : cleatAtExit) animator.ResetTrigger(trigger);
}
