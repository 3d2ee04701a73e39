// The button that shows in place of the level text and bar when the player's level is
// full; it opens the level's reward.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

class LevelUpRewardPanel;

class LevelUpBtnUI : public gw::Component {
public:
    gw::Ref<gw::Button> button;
    gw::Ref<LevelUpRewardPanel> levelUpRewardPanel;

    void UpdateLevel(int level, float exp);
    void OnLevelBtnClick();

protected:
    void OnCreate() override;
};
