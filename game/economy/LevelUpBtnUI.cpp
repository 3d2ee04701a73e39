/*
 * Shows the button on the PlayerLevel event that reports a full level, and on a click passes that
 * level's reward to the panel.
 */
#include "game/economy/LevelUpBtnUI.h"

#include "engine/scene/SceneObject.h"
#include "game/economy/LevelUpRewardPanel.h"
#include "game/economy/PlayerLevel.h"

void LevelUpBtnUI::OnCreate() {
    button = Object().Get<gw::Button>();
    if (gw::Button* b = button.Get())
        b->AddListener(this, "OnLevelBtnClick", [this] { OnLevelBtnClick(); });
    PlayerLevel::BindEvent(this, [this](int level, float exp) { UpdateLevel(level, exp); });
}

void LevelUpBtnUI::UpdateLevel(int, float exp) {
    Object().SetActive(exp == 1.0f);
}

void LevelUpBtnUI::OnLevelBtnClick() {
    // Progress is read again at the click, so an unfilled level opens no reward.
    if (PlayerLevel::Progress() < 1.0f) return;
    if (LevelUpRewardPanel* panel = levelUpRewardPanel.Get()) panel->Show(PlayerLevel::Reward());
}
