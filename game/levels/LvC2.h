// A pirate is at the gate.
#pragma once

#include "game/levels/ChoiceLevel.h"

class LvC2 : public ChoiceLevel {
public:
    LvC2();

    Node haidao, police;
    Node idCard, baoxiang, jubuling, laolong, dapao, wuqi, goldBag;
    Node camera2;
    Node emojiCanvas;
    gw::Material haMaterial, huaixiaoMaterial, dieMaterial, shockMaterial;

    Outcome OutcomeOf(int answer) override;
};
