// What every ads backend shares: the single rewarded-completion slot (the latest
// caller's callback replaces the one before, and runs once, only when the reward is
// granted) and the interstitial pacing (none within 50 s of real time after the last
// interstitial or rewarded video). A backend decides only how an ad is shown.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/AdsBridge.h"

namespace gw {

class PacedAdsBridge : public AdsBridge {
public:
    static constexpr double kInterstitialInterval = 50.0;  // seconds of real time
    // Monotonic real time in seconds; tests put their own in.
    using RealTime = std::function<double()>;
    static double SteadySeconds();

    explicit PacedAdsBridge(RealTime now = SteadySeconds) : now_(std::move(now)) {}

    void StartServices() override {}
    void ShowBanner() override {}
    bool ShowInterstitial() final;
    void ShowRewardedVideo(Completion onRewarded) final;

    bool HasPendingReward() const { return static_cast<bool>(completion_); }

protected:
    // True when an interstitial is shown now.
    virtual bool PresentInterstitial() = 0;
    // True when a video is shown (or granted) now; the backend calls GrantReward when
    // the player has earned it, within this call or later on the main thread.
    virtual bool PresentRewardedVideo() = 0;
    // Runs the latest completion once, guarded, and empties the slot.
    void GrantReward(const std::string& message);
    // The video ended without a reward: the slot is emptied, nothing runs.
    void DropReward() { completion_ = nullptr; }

private:
    RealTime now_;
    std::optional<double> lastAdAt_;
    Completion completion_;
};

}  // namespace gw
