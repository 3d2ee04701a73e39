/*
 * Scripts the three ways to deal with the pirate, each as steps with rising times, an ending and a
 * closing number past the last step, such as 8.0 after 6.0. OutcomeOf only builds this; the scene
 * changes when the steps are called.
 */
#include "game/levels/LvC2.h"

LvC2::LvC2() : ChoiceLevel("We have a pirate here. Please deal with him") {}

ChoiceLevel::Outcome LvC2::OutcomeOf(int answer) {
    switch (answer) {
        case 1:  // asking for his papers: he laughs and rolls out his cannon
            return {{{0.0f, [this] { Show(idCard); }},
                     {0.8f,
                      [this] {
                          Play(haidao, "angry");
                          SetFace(haidao, haMaterial);
                          Play(police, "idCard");
                      }},
                     {1.5f, [this] { Show(emojiCanvas); }},
                     {3.0f, [this] { Show(dapao); }},
                     {6.0f, [this] { Show(camera2); }}},
                    Ending::Fail,
                    8.0f};
        case 2:  // a treasure chest: he takes it and draws his sword
            return {{{0.0f, [this] { Show(baoxiang); }},
                     {1.0f,
                      [this] {
                          Play(haidao, "attack");
                          // The same material serves the guard's face in the passing answer, so
                          // changing it alters both.
                          SetFace(haidao, huaixiaoMaterial);
                          Show(wuqi);
                      }},
                     {3.2f,
                      [this] {
                          // The sword shown at 1.0 goes away at 3.2, before the happy animation is
                          // started in the same step.
                          Hide(wuqi);
                          Play(haidao, "happy");
                          Play(police, "die");
                          SetFace(police, dieMaterial);
                      }}},
                    Ending::Fail,
                    5.0f};
        // The passing branch is the default, so any answer besides 1 and 2, even 0, ends in a
        // pass.
        default:  // calling in the giant and the old dragon
            return {{{0.0f,
                      [this] {
                          Show(jubuling);
                          Show(laolong);
                      }},
                     {1.5f,
                      [this] {
                          Play(police, "happy");
                          SetFace(police, huaixiaoMaterial);
                          Play(haidao, "upset");
                          SetFace(haidao, shockMaterial);
                      }},
                     {3.0f, [this] { Show(goldBag); }}},
                    Ending::Pass,
                    5.0f};
    }
}
