// Someone in the queue carries a bomb. When it goes off, it leaves everyone black.
#pragma once

#include "game/levels/ChoiceLevel.h"

class LvC4 : public ChoiceLevel {
public:
    LvC4();

    gw::Material blackMaterial;

private:
    void Explode();
};
