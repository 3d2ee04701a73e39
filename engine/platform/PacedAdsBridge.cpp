/*
 * Spaces interstitials out and holds the reward callback until the backend grants it.
 */
#include "engine/platform/PacedAdsBridge.h"

#include <chrono>

#include "engine/core/Guard.h"

namespace gw {

double PacedAdsBridge::SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool PacedAdsBridge::ShowInterstitial() {
    const double now = now_();
    // With the last ad at 100 s, a call at 149 s is refused and one at 150 s goes on.
    if (lastAdAt_ && now - *lastAdAt_ < kInterstitialInterval) return false;
    if (!PresentInterstitial()) return false;
    lastAdAt_ = now;
    return true;
}

void PacedAdsBridge::ShowRewardedVideo(Completion onRewarded) {
    // Stored before presenting, since a backend may grant the reward within that call.
    completion_ = std::move(onRewarded);
    const double now = now_();
    if (PresentRewardedVideo()) lastAdAt_ = now;
}

void PacedAdsBridge::GrantReward(const std::string& message) {
    // Taken out first: the completion may well ask for the next video.
    Completion completion = std::move(completion_);
    // A moved-from callback need not be empty.
    completion_ = nullptr;
    if (completion) Guarded("rewarded video completion", [&] { completion(message); });
}

}  // namespace gw
