// An in-game ad: a full-screen card over everything with a countdown that says what it
// counts and a close button; the game gives the card its face. When the countdown runs out the ad
// has been watched; the close button ends it early. Real time drives it, so a paused game does not
// stop it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace gw {

class Scene;
class Button;
class SceneObject;
class Text;

// The face of a card, built under the card's root (an overlay over the reference canvas
// whose backdrop image covers the window): the part that pops in, and the countdown text
// and close button the card drives. They carry the names HouseAdCard gives.
struct HouseAdFace {
    SceneObject* card = nullptr;
    Text* countdown = nullptr;
    Button* close = nullptr;
};
using BuildHouseAdFace = std::function<HouseAdFace(SceneObject& root)>;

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

    // The face of every card from now on; none: a plain card.
    static void SetFace(BuildHouseAdFace build);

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
