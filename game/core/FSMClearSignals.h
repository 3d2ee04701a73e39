// Attached to states of a visitor's animation controller: resets leftover triggers when
// the state is entered and when it is left, so a trigger set while another move played
// does not fire a stale transition later.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"

class FSMClearSignals : public gw::StateBehaviour {
public:
    std::vector<std::string> clearAtEnter;
    std::vector<std::string> cleatAtExit;

    void OnStateEnter(gw::Animator& animator) override;
    void OnStateExit(gw::Animator& animator) override;
};
