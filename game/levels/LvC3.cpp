#include "game/levels/LvC3.h"

#include "engine/scene/Scene.h"

LvC3::LvC3() : ChoiceLevel("We have an alien guest. Please entertain him") {}

ChoiceLevel::Outcome LvC3::OutcomeOf(int answer) {
    switch (answer) {
        case 1:  // flowers: he is allergic
            return {{{0.0f,
                      [this] {
                          Hide(emojiCanvas);
                          Show(xianhua);
                          SetFace(police, happyMaterial);
                      }},
                     {1.5f,
                      [this] {
                          Play(alien, "shock");
                          SetFace(alien, shockMaterial);
                          Play(police, "idle");
                      }},
                     {3.5f,
                      [this] {
                          Play(alien, "faint");
                          SetFace(alien, faintMaterial);
                          Play(police, "shock");
                      }},
                     {4.5f, [this] { SetFace(police, shockMaterial2); }}},
                    Ending::Fail,
                    6.0f};
        case 2:  // a glass of water after the long trip
            return {{{0.0f,
                      [this] {
                          Hide(emojiCanvas);
                          Show(water);
                      }},
                     {2.0f,
                      [this] {
                          if (gw::SceneObject* a = alien.Get())
                              GetScene().tweens.Scale(*a, glm::vec3(1.2f), 0.2f);
                          Play(alien, "idle");
                          SetFace(alien, happyMaterial);
                          Show(goldBag);
                          Hide(water);
                      }},
                     {4.0f,
                      [this] {
                          Play(police, "happy");
                          SetFace(police, happyMaterial2);
                      }}},
                    Ending::Pass,
                    7.0f};
        default:  // handcuffs: his friends come for him
            return {{{0.0f,
                      [this] {
                          Hide(emojiCanvas);
                          Show(shoukao);
                      }},
                     {1.5f,
                      [this] {
                          Hide(shoukao);
                          Play(police, "aoman");
                          SetFace(police, eyiMaterial);
                          Play(alien, "angry");
                          SetFace(alien, angryMaterial);
                          Show(emojiCanvas2);
                      }},
                     {4.0f,
                      [this] {
                          Hide(ufo);
                          Show(ufo2);
                      }}},
                    Ending::Fail,
                    7.0f};
    }
}
