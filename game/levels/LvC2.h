// A pirate is at the gate. Its record in the level table is the whole level.
#pragma once

#include "game/levels/ChoiceLevel.h"

class LvC2 : public ChoiceLevel {};
