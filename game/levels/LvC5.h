// A robot at the gate is running out of power.
#pragma once

#include "game/levels/ChoiceLevel.h"

class LvC5 : public ChoiceLevel {
public:
    LvC5();

    Node robot, police;
    Node battery, water, hammer, sparks, goldBag;
    Node emojiCanvas;
    gw::Material happyMaterial, huaixiaoMaterial, shockMaterial, angryMaterial, dieMaterial,
        blackMaterial;

    Outcome OutcomeOf(int answer) override;
};
