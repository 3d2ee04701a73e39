// The queen comes to visit.
#pragma once

#include "game/levels/ChoiceLevel.h"

class LvC6 : public ChoiceLevel {
public:
    LvC6();

    Node queen, police, soldier;
    Node firecracker, boom, banana, carpet, goldBag;
    Node emojiCanvas, emojiCanvas2;
    gw::Material happyMaterial, happyMaterial2, shockMaterial, angryMaterial, faintMaterial,
        dieMaterial;

    Outcome OutcomeOf(int answer) override;
};
