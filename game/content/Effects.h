// Small animations of the game scene, as animation controllers: the lamps' flash, the
// twinkle of lit stars, the celebration at a level's end and the swiping hand of the
// first-play tips. Each controller is made once and shared.
#pragma once

#include <memory>

#include "engine/anim/Animator.h"

namespace effects {

// States "Off" and "Light"; the trigger "light" flashes the child "Glow" for a second.
std::shared_ptr<const gw::AnimatorController> LampController();
// A looping pulse and turn of the object itself.
std::shared_ptr<const gw::AnimatorController> TwinkleController();
// A looping sway of the children "Piece 0" to "Piece 11" of a celebration burst.
std::shared_ptr<const gw::AnimatorController> ConfettiController();
// States "Still" and "Puff"; the trigger "puff" bursts the children "Piece 0" to "Piece 7"
// out of the middle and away to nothing in half a second (a tool used on a visitor).
std::shared_ptr<const gw::AnimatorController> PuffController();
// A looping swipe of the child "Hand", left to right and back.
std::shared_ptr<const gw::AnimatorController> SwipeHintController();

}  // namespace effects
