// Our own in-game ad: a full-screen card over everything, in the game's colours, with
// the game's poster, a countdown that says what it counts and a close button. When the countdown runs out the ad has been watched; the close button ends it
// early. Real time drives it, so a paused game does not stop it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"

namespace gw {

class Scene;
class SceneObject;
class Text;

class HouseAdCard : public Component {
public:
    // Scene object names, for scenario scripts ("click houseAdCloseBtn").
    static constexpr const char* kObjectName = "houseAd";
    static constexpr const char* kCloseButtonName = "houseAdCloseBtn";
    static constexpr const char* kCountdownName = "houseAdCountdown";
    // Above every canvas of the game.
    static constexpr int kSortOrder = 30000;

    using Closed = std::function<void(bool watched)>;
    // Builds the card on its own overlay canvas; onClosed runs once when it ends.
    static HouseAdCard* Show(Scene& scene, float seconds, std::string countdownLabel,
                             Closed onClosed);

    // The picture on every card from now on (the game's own poster); none: text only.
    static void SetPoster(SpriteRef poster);

    // Ends the ad now; watched tells whether it counts as seen to the end.
    void Finish(bool watched);
    // The owner is going away: end quietly.
    void Forget() { onClosed_ = nullptr; }
    float Remaining() const { return remaining_; }

protected:
    void OnUpdate() override;

private:
    void ShowRemaining();
    Closed onClosed_;
    float remaining_ = 0.0f;
    int shownSeconds_ = -1;
    std::string countdownLabel_;
    Ref<Text> countdown_;
    bool finished_ = false;
};

}  // namespace gw
