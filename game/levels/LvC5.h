// A robot at the gate is running out of power. A short circuit burns it black.
#pragma once

#include "game/levels/ChoiceLevel.h"

class LvC5 : public ChoiceLevel {
public:
    LvC5();

    gw::Material blackMaterial;
};
