// An alien guest has landed. A glass of water after his long trip makes him grow.
#pragma once

#include "game/levels/ChoiceLevel.h"

class LvC3 : public ChoiceLevel {
public:
    LvC3();
};
