// The rating box: a title, a message, five stars to choose from, and rate, later and
// opt-out buttons. Rating sends the choice to the rating prompt; all three buttons hide
// the box, whose hide animation ends in Die.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class RateBoxUI : public gw::Component {
public:
    gw::Ref<gw::RectTransform> rectTrans;
    gw::Ref<gw::Animator> showAnimator;
    gw::Ref<gw::Text> titleText;
    gw::Ref<gw::Text> messageText;
    gw::Ref<gw::SceneObject> optOutButton;
    gw::Ref<gw::Text> optOutText;
    gw::Ref<gw::SceneObject> laterButton;
    gw::Ref<gw::Text> laterText;
    gw::Ref<gw::Button> rateButton;
    gw::Ref<gw::Text> rateText;
    std::vector<gw::Ref<gw::Image>> stars;
    glm::vec4 emptyColor{0.8f, 0.8f, 0.8f, 1.0f};
    glm::vec4 filledColor{1.0f, 0.8f, 0.1f, 1.0f};
    int rating = 0;

    RateBoxUI* SetUIText(const std::string& title, const std::string& message,
                         const std::string& optOut, const std::string& later,
                         const std::string& rate);
    void Stars(int _rating);
    void Rate();
    void Later();
    void OptOut();
    void Show();
    void Die();

private:
    void Hide();
    void SetRateEnabled(bool enabled);
};
