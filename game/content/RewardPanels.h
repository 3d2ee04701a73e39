// The panels of the rewards of time, over the menu: the offline earnings and the
// seven-day sign-in. Each is a veil that takes every touch while the panel shows.
//
//   offlinePanel  offlineCoinText, offlineCollectBtn (pays once), offlineCollect3Btn (three times)
//   dailyPanel    day0 ... day6 (each with dayText, coinValueText, checkImg, todayMark), signInBtn
#pragma once

#include "engine/scene/SceneObject.h"

class OffLineRewradPanel;
class DailyRewardPanel;

struct RewardPanels {
    OffLineRewradPanel* offline = nullptr;
    DailyRewardPanel* daily = nullptr;
};

// Builds both panels, hidden, under the canvas, with their buttons wired.
RewardPanels BuildRewardPanels(gw::SceneObject& canvas);
