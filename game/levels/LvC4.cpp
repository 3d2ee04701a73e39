/*
 * Its "explode" verb blackens all three figures, starts their "die" animations and hides the bomb,
 * all in a single call.
 */
#include "game/levels/LvC4.h"

LvC4::LvC4() {
    AddVerb("explode", [this] { Explode(); });
}

void LvC4::Explode() {
    const Node bombMan = Find("bombMan"), normalMan = Find("normalMan"), police = Find("police");
    SetBlackMat(bombMan, blackMaterial);
    SetBlackMat(normalMan, blackMaterial);
    SetBlackMat(police, blackMaterial);
    Play(normalMan, "die");
    Play(bombMan, "die");
    Play(police, "die");
    Hide(Find("bomb"));
}
