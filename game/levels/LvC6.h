// The queen comes to visit. Its record in the level table is the whole level.
#pragma once

#include "game/levels/ChoiceLevel.h"

class LvC6 : public ChoiceLevel {};
