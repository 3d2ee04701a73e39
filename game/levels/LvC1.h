// The dinosaur king is about to enter; he is said to like beef.
#pragma once

#include "game/levels/ChoiceLevel.h"

class LvC1 : public ChoiceLevel {
public:
    LvC1();

    Node king, police, soldier1, soldier2, cow;
    Node beef, dinosaur, goldBag, feiji;
    Node emojiCanvas;
    gw::Material dieMaterial, shockMaterial, shockMaterial2, angryMaterial, happyMaterial,
        happyMaterial2;

    Outcome OutcomeOf(int answer) override;
};
