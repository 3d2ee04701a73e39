// The sign-in panel: the seven days of the ladder and the sign-in button. It is opened
// only by the DailyManager at the game's start, and takes every touch while it shows.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/economy/DailySignUI.h"

class DailyManager;

class DailyRewardPanel : public gw::Component {
public:
    gw::Ref<DailyManager> dailyManager;
    std::vector<gw::Ref<DailySignUI>> dailyuis;  // the cells, in ladder order
    gw::Ref<gw::Button> signInBtn;

    void Show(DailyManager* manager);
    void Hide();
    void UpdateInfo();
    void OnSignInBtnClick();
    // The cell of a ladder position, if the panel has it.
    DailySignUI* Cell(int index) const;
};
