// The advertising and store-services bridge. Rewarded videos have one completion slot:
// the latest caller's callback replaces the one before. The completion runs on the main
// thread (within the call, or from a later frame), only when the reward is granted.
// Interstitials are shown no more often than every 50 s of real time since the last
// interstitial or rewarded video.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace gw {

class Scene;

class AdsBridge {
public:
    using Completion = std::function<void(const std::string& message)>;
    virtual ~AdsBridge() = default;
    virtual void StartServices() = 0;
    virtual void ShowBanner() = 0;
    // True when an interstitial was shown.
    virtual bool ShowInterstitial() = 0;
    virtual void ShowRewardedVideo(Completion onRewarded) = 0;
    // Whether an ad covers the game right now: the game takes no touches meanwhile.
    virtual bool IsShowing() const { return false; }
    // Ads that the game draws itself (its house ads) show over this scene.
    virtual void AttachTo(Scene&) {}
};

// The bridge the game uses; until one is installed, one that grants at once.
AdsBridge& Ads();
void SetAds(AdsBridge* bridge);

}  // namespace gw
