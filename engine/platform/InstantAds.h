// Ads for headless runs and tests: a rewarded video is granted within the call that asks
// for it, an interstitial counts as shown at once. Both still follow the pacing.
#pragma once

#include "engine/platform/PacedAdsBridge.h"

namespace gw {

class InstantAds : public PacedAdsBridge {
public:
    static constexpr const char* kRewardMessage = "rewarded";
    using PacedAdsBridge::PacedAdsBridge;

protected:
    bool PresentInterstitial() override { return true; }
    bool PresentRewardedVideo() override {
        GrantReward(kRewardMessage);
        return true;
    }
};

// Ads switched off: no ad is ever shown and no reward is ever granted.
class NoAds : public PacedAdsBridge {
public:
    using PacedAdsBridge::PacedAdsBridge;

protected:
    bool PresentInterstitial() override { return false; }
    bool PresentRewardedVideo() override {
        DropReward();
        return false;
    }
};

}  // namespace gw
