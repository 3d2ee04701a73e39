/*
 * Scripts what follows each answer about the dinosaur king. OutcomeOf performs nothing itself: it
 * builds a list of timed steps, adds the ending and a closing number greater than the last step's
 * time, and returns them to its caller. Answer 2 is the one that passes.
 */
#include "game/levels/LvC1.h"

LvC1::LvC1() : ChoiceLevel("The dinosaur king is about to enter. It's said that he likes beef") {}

// The steps capture this, so the level has to be alive whenever one of them runs.
ChoiceLevel::Outcome LvC1::OutcomeOf(int answer) {
    switch (answer) {
        case 1:  // a whole cow: the king chokes on it and his soldiers call the air force
            return {{{0.0f,
                      [this] {
                          Show(cow);
                          Play(cow, "run");
                      }},
                     {0.8f,
                      [this] {
                          Play(king, "die");
                          // dieMaterial and shockMaterial are shared with the last answer, where
                          // king and guard wear them the other way round, so a new face here shows
                          // there too.
                          SetFace(king, dieMaterial);
                          SetFace(police, shockMaterial);
                          Play(police, "shock");
                      }},
                     {1.5f,
                      [this] {
                          Show(emojiCanvas);
                          SetFace(soldier1, angryMaterial);
                          Play(soldier1, "angry");
                          SetFace(soldier2, angryMaterial);
                          Play(soldier2, "angry");
                      }},
                     {5.0f, [this] { Show(feiji); }}},
                    Ending::Fail,
                    7.0f};
        case 2:  // beef, as he likes it
            return {{{0.0f,
                      [this] {
                          Show(beef);
                          Play(king, "laugh");
                          SetFace(king, happyMaterial2);
                      }},
                     {0.8f,
                      [this] {
                          Show(goldBag);
                          Play(king, "laugh");
                          SetFace(police, happyMaterial);
                      }}},
                    Ending::Pass,
                    5.0f};
        // Any answer but 1 and 2 lands here, 0 or 4 as much as 3, and fails.
        default:  // another dinosaur: it goes for the guard
            return {{{0.0f,
                      [this] {
                          Show(dinosaur);
                          Play(police, "shock");
                          SetFace(police, shockMaterial2);
                      }},
                     {0.9f,
                      [this] {
                          Play(king, "shock");
                          SetFace(king, shockMaterial);
                          Play(police, "die");
                          SetFace(police, dieMaterial);
                      }}},
                    Ending::Fail,
                    5.0f};
    }
}
