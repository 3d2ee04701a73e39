// The default ads of a windowed game: our own house ads, drawn as a card over the running
// scene. A rewarded video is granted when its countdown runs out; closing it earlier
// grants nothing. A network adapter would implement the same bridge.
#pragma once

#include "engine/platform/PacedAdsBridge.h"
#include "game/services/HouseAdCard.h"

namespace gw {

class Scene;

class HouseAds : public PacedAdsBridge {
public:
    static constexpr float kRewardedSeconds = 5.0f;
    static constexpr float kInterstitialSeconds = 3.0f;
    static constexpr const char* kRewardMessage = "rewarded";

    using PacedAdsBridge::PacedAdsBridge;
    ~HouseAds() override;

    // Cards are shown in this scene, for as long as it lives; without one no ad can be
    // shown.
    void AttachTo(Scene& scene) override;
    HouseAdCard* Showing() const { return card_.Get(); }
    bool IsShowing() const override { return Showing() != nullptr; }

protected:
    bool PresentInterstitial() override;
    bool PresentRewardedVideo() override;

private:
    Scene* LiveScene() const;
    void Closed(bool rewarded, bool watched);
    Ref<SceneObject> anchor_;  // the scene's root
    Ref<HouseAdCard> card_;
    bool cardIsRewarded_ = false;
};

// Makes house ads paced by this real time: what a platform's config asks for.
std::unique_ptr<AdsBridge> MakeHouseAds(PacedAdsBridge::RealTime realTime);

}  // namespace gw
