// An alien guest has landed.
#pragma once

#include "game/levels/ChoiceLevel.h"

class LvC3 : public ChoiceLevel {
public:
    LvC3();

    Node alien, police;
    Node xianhua, water, shoukao, goldBag, ufo, ufo2;
    Node emojiCanvas, emojiCanvas2;
    gw::Material happyMaterial, happyMaterial2, faintMaterial, shockMaterial, shockMaterial2,
        eyiMaterial, angryMaterial;

    Outcome OutcomeOf(int answer) override;

protected:
    void OnOk() override { Show(emojiCanvas); }
};
