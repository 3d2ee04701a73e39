#include "game/levels/LvC5.h"

LvC5::LvC5()
    : ChoiceLevel("A robot is at the gate and its battery is almost empty. Please help it") {}

ChoiceLevel::Outcome LvC5::OutcomeOf(int answer) {
    switch (answer) {
        case 1:  // a fresh battery
            return {{{0.0f, [this] { Show(battery); }},
                     {1.0f,
                      [this] {
                          Hide(battery);
                          Play(robot, "victory");
                          SetFace(robot, happyMaterial);
                      }},
                     {2.5f,
                      [this] {
                          Play(police, "happy");
                          SetFace(police, huaixiaoMaterial);
                          Show(goldBag);
                      }}},
                    Ending::Pass,
                    6.0f};
        case 2:  // a bucket of water: a short circuit
            return {{{0.0f, [this] { Show(water); }},
                     {1.2f,
                      [this] {
                          Hide(water);
                          Show(sparks);
                          Play(robot, "shock");
                          SetFace(robot, shockMaterial);
                          Play(police, "shock");
                          SetFace(police, shockMaterial);
                      }},
                     {3.0f,
                      [this] {
                          SetBlackMat(robot, blackMaterial);
                          Play(robot, "die");
                          SetFace(robot, dieMaterial);
                      }},
                     {4.0f, [this] { Hide(sparks); }}},
                    Ending::Fail,
                    6.0f};
        default:  // a knock with the hammer: the robot hits back
            return {{{0.0f,
                      [this] {
                          Show(hammer);
                          Play(police, "attack");
                      }},
                     {1.5f,
                      [this] {
                          Hide(hammer);
                          Play(robot, "angry");
                          SetFace(robot, angryMaterial);
                          Show(emojiCanvas);
                      }},
                     {3.0f,
                      [this] {
                          Play(police, "die");
                          SetFace(police, dieMaterial);
                      }}},
                    Ending::Fail,
                    7.0f};
    }
}
