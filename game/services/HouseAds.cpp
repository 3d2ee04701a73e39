/*
 * Shows house ads as cards in the attached scene and settles the reward when a rewarded card ends.
 * One card is up at a time, held in card_, with cardIsRewarded_ telling its kind. Each card
 * reports back through Closed, which frees the place for the next and grants or drops the reward.
 */
#include "game/services/HouseAds.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace gw {

HouseAds::~HouseAds() {
    // The card's callback holds a pointer to this object, so it must be cleared before the object
    // goes.
    if (HouseAdCard* card = card_.Get()) card->Forget();
}

void HouseAds::AttachTo(Scene& scene) {
    anchor_ = &scene.Root();
}

Scene* HouseAds::LiveScene() const {
    SceneObject* anchor = anchor_.Get();
    return anchor ? &anchor->GetScene() : nullptr;
}

bool HouseAds::PresentInterstitial() {
    Scene* scene = LiveScene();
    if (!scene || card_) return false;
    card_ = HouseAdCard::Show(*scene, kInterstitialSeconds, "Back to the game in ",
                              [this](bool watched) { Closed(false, watched); });
    cardIsRewarded_ = false;
    Log("ads: house interstitial shown");
    return true;
}

bool HouseAds::PresentRewardedVideo() {
    Scene* scene = LiveScene();
    if (!scene) {
        Log("ads: no scene to show the house ad in; no reward");
        DropReward();
        return false;
    }
    // A video already on screen keeps playing; its reward goes to the latest caller.
    if (card_ && cardIsRewarded_) return false;
    // A rewarded video takes the place of a running interstitial. Forget comes before Finish so
    // that the old card ends without calling Closed.
    if (HouseAdCard* interstitial = card_.Get()) {
        interstitial->Forget();
        interstitial->Finish(false);
    }
    card_ = HouseAdCard::Show(*scene, kRewardedSeconds, "Your reward in ",
                              [this](bool watched) { Closed(true, watched); });
    cardIsRewarded_ = true;
    Log("ads: house rewarded video shown");
    return true;
}

void HouseAds::Closed(bool rewarded, bool watched) {
    card_ = nullptr;
    // An interstitial carries no reward, so there is nothing to settle.
    if (!rewarded) return;
    if (watched) {
        GrantReward(kRewardMessage);
    } else {
        Log("ads: house ad closed early; no reward");
        DropReward();
    }
}

std::unique_ptr<AdsBridge> MakeHouseAds(PacedAdsBridge::RealTime realTime) {
    return std::make_unique<HouseAds>(std::move(realTime));
}

}  // namespace gw
