/*
 * Maps the player's answer to an outcome: a list of timed steps, an ending, and a number later
 * than the last step's time. OutcomeOf shows nothing itself; it only builds the list, and what
 * happens on stage sits in the lambdas. These capture the level by pointer and read its members
 * when they run, so the level has to outlive them.
 */
#include "game/levels/LvC6.h"

LvC6::LvC6() : ChoiceLevel("The queen is coming to visit. Please welcome her") {}

ChoiceLevel::Outcome LvC6::OutcomeOf(int answer) {
    // Any answer other than 1 or 2 falls to the default, so the passing outcome is also the
    // fallback.
    switch (answer) {
        case 1:  // firecrackers: too loud for her
            return {{{0.0f, [this] { Show(firecracker); }},
                     {1.0f,
                      [this] {
                          // Swapped in one step, so the firecracker and its blast are not on stage
                          // together.
                          Hide(firecracker);
                          Show(boom);
                          Play(queen, "shock");
                          SetFace(queen, shockMaterial);
                          Play(soldier, "shock");
                      }},
                     {2.5f,
                      [this] {
                          // The blast, shown at 1.0, ends here at 2.5, just as the queen goes from
                          // shock to fainting.
                          Hide(boom);
                          Play(queen, "faint");
                          SetFace(queen, faintMaterial);
                      }},
                     {4.0f,
                      [this] {
                          Play(soldier, "angry");
                          SetFace(soldier, angryMaterial);
                          Show(emojiCanvas2);
                          Play(police, "upset");
                          SetFace(police, shockMaterial);
                      }}},
                    Ending::Fail,
                    6.0f};
        case 2:  // a banana peel on her way
            return {{{0.0f, [this] { Show(banana); }},
                     {1.2f,
                      [this] {
                          Play(queen, "die");
                          SetFace(queen, dieMaterial);
                      }},
                     {2.0f,
                      [this] {
                          Play(police, "laugh");
                          SetFace(police, happyMaterial);
                      }},
                     {3.0f,
                      [this] {
                          Play(soldier, "angry");
                          SetFace(soldier, angryMaterial);
                          // Both failing outcomes show emojiCanvas2; the passing one uses
                          // emojiCanvas instead.
                          Show(emojiCanvas2);
                      }}},
                    Ending::Fail,
                    5.0f};
        default:  // the red carpet
            return {{{0.0f, [this] { Show(carpet); }},
                     {1.0f,
                      [this] {
                          Play(queen, "happy");
                          SetFace(queen, happyMaterial2);
                          Show(emojiCanvas);
                      }},
                     {2.5f,
                      [this] {
                          Play(police, "victory");
                          SetFace(police, happyMaterial);
                          Play(soldier, "yes");
                      }},
                     {3.5f, [this] { Show(goldBag); }}},
                    Ending::Pass,
                    7.0f};
    }
}
