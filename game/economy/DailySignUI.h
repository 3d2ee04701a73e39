// One cell of the sign-in ladder: the day's coins, a tick once taken, grey while locked,
// and a gold frame on the day that is waiting today.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/DailyClass.h"

class DailySignUI : public gw::Component {
public:
    DailyClass daily;
    gw::Ref<gw::Image> backImg;
    gw::Ref<gw::Image> checkImg;
    gw::Ref<gw::Text> coinValueText;
    gw::Ref<gw::Text> dayText;           // "Day 1" ... "Day 7", set by the scene
    gw::Ref<gw::SceneObject> todayMark;  // shown on today's waiting day

    void UpdateInfo(const DailyClass& day);
};
