// Someone in the queue carries a bomb.
#pragma once

#include "game/levels/ChoiceLevel.h"

class LvC4 : public ChoiceLevel {
public:
    LvC4();

    Node normalMan, bombMan, police;
    Node bomb, laolong, goldBag;
    gw::Material happyMaterial, huaixiaoMat, shockMaterial, weiquMat, yunMat, blackMaterial;

    Outcome OutcomeOf(int answer) override;

private:
    void Explode();
};
