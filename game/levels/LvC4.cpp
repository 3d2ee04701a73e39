#include "game/levels/LvC4.h"

LvC4::LvC4() : ChoiceLevel("Someone carries a bomb, please stop him!") {}

void LvC4::Explode() {
    SetBlackMat(bombMan, blackMaterial);
    SetBlackMat(normalMan, blackMaterial);
    SetBlackMat(police, blackMaterial);
    Play(normalMan, "die");
    Play(bombMan, "die");
    Play(police, "die");
    Hide(bomb);
}

ChoiceLevel::Outcome LvC4::OutcomeOf(int answer) {
    switch (answer) {
        case 1:  // searching the wrong man
            return {{{0.0f,
                      [this] {
                          Play(normalMan, "no");
                          SetFace(normalMan, weiquMat);
                          Play(bombMan, "victory");
                          SetFace(bombMan, huaixiaoMat);
                          Play(police, "shock");
                          SetFace(police, shockMaterial);
                      }},
                     {2.0f, [this] { Show(bomb); }},
                     {3.0f, [this] { Explode(); }}},
                    Ending::Fail,
                    6.0f};
        case 2:  // the old dragon
            return {{{0.0f, [this] { Show(laolong); }},
                     {1.2f,
                      [this] {
                          Play(bombMan, "yes");
                          SetFace(bombMan, shockMaterial);
                          Play(normalMan, "victory");
                          SetFace(normalMan, happyMaterial);
                          Play(police, "victory");
                          SetFace(police, huaixiaoMat);
                          Show(goldBag);
                      }}},
                    Ending::Pass,
                    7.0f};
        default:  // tackling him alone
            return {{{0.0f,
                      [this] {
                          Play(police, "die");
                          SetFace(police, yunMat);
                          Play(normalMan, "yun");
                          SetFace(normalMan, shockMaterial);
                          Play(bombMan, "victory");
                          SetFace(bombMan, huaixiaoMat);
                      }},
                     {2.0f, [this] { Show(bomb); }},
                     {3.0f, [this] { Explode(); }}},
                    Ending::Fail,
                    6.0f};
    }
}
