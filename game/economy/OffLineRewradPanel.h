// The panel that offers what the game earned while it was away: "Collect" pays the
// amount once, "Collect x3" three times. However it is tapped, it pays once per showing.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class OffLineRewradPanel : public gw::Component {
public:
    gw::Ref<gw::Text> coinValueText;
    // The balance's coin: the reward flies from the amount into it.
    gw::Ref<gw::SceneObject> coinTarget;
    int32_t reward_coin = 0;

    void Show(int coin);
    void Hide();
    bool IsShown() const;
    // Offered and not yet paid.
    bool Waiting() const { return IsShown() && !paid_; }
    void OnCloseBtnClick();
    void OnVideoBtnClick();
    void GetEarning(int mul);

private:
    bool paid_ = true;
};
