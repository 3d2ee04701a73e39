/*
 * Writes the player's rank on a level event and hides its own object once exp reaches 1: 0.99
 * shows it, 1.0 does not.
 */
#include "game/economy/LevelTextUI.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/economy/PlayerLevel.h"

void LevelTextUI::OnCreate() {
    text = Object().Get<gw::Text>();
    PlayerLevel::BindEvent(this, [this](int level, float exp) { UpdateLevel(level, exp); });
}

void LevelTextUI::UpdateLevel(int level, float exp) {
    if (text) text->text = "Guard rank " + std::to_string(level);
    Object().SetActive(exp < 1.0f);
}
