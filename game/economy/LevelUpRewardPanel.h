// The reward of a full player level: shown with its coins, paid once or three times by
// its two buttons, and the next level begins.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class LevelUpRewardPanel : public gw::Component {
public:
    gw::Ref<gw::Text> coinValueText;
    // The balance's coin: the reward flies from the amount into it.
    gw::Ref<gw::SceneObject> coinTarget;
    int32_t reward_coin = 0;

    void Show(int coin);
    void Hide();
    void OnCloseBtnClick();
    void OnVideoBtnClick();
    // Pays `mul` times the reward, once per showing of the panel.
    void GetEarning(int mul);

private:
    bool waiting_ = false;  // shown and not yet paid
};
