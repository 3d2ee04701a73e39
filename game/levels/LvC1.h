// The dinosaur king is about to enter; he is said to like beef. Its record in the level
// table is the whole level.
#pragma once

#include "game/levels/ChoiceLevel.h"

class LvC1 : public ChoiceLevel {};
