// The visitors' animation controller: idle, walking in the queue, the reactions to a
// verdict, leaving, and four dances, with the parameters the visitor controller sets.
#pragma once

#include <memory>

#include "engine/anim/Animator.h"

std::shared_ptr<const gw::AnimatorController> VisitorAnimations();
