/*
 * SetUIText prepares a freshly spawned box, Stars records the choice and unlocks the rate button,
 * and the three buttons close the box through Hide. Hide either starts the animation or, without
 * an animator, destroys the box at once.
 */
#include "game/services/RateBoxUI.h"

#include "engine/scene/SceneObject.h"
#include "game/services/RateManager.h"

// Each reference is tested before use, so a template may leave out any of these parts. Returns the
// box itself, which SpawnRateBox passes on to its caller.
RateBoxUI* RateBoxUI::SetUIText(const std::string& title, const std::string& message,
                                const std::string& optOut, const std::string& later,
                                const std::string& rate) {
    if (titleText) titleText->text = title;
    if (messageText) messageText->text = message;
    if (optOutText) optOutText->text = optOut;
    if (laterText) laterText->text = later;
    if (rateText) rateText->text = rate;
    // Locked until Stars receives a rating above zero.
    SetRateEnabled(false);
    // A button without a label has nothing to offer.
    if (optOutButton) optOutButton->SetActive(!optOut.empty());
    if (laterButton) laterButton->SetActive(!later.empty());
    // Clears any offset and scale the box was instantiated with.
    if (rectTrans) rectTrans->SetAnchoredPosition(glm::vec2(0.0f));
    Object().SetLocalScale(glm::vec3(1.0f));
    return this;
}

// A rate button that cannot be pressed yet is drawn faded.
void RateBoxUI::SetRateEnabled(bool enabled) {
    gw::Button* button = rateButton.Get();
    if (!button) return;
    button->interactable = enabled;
    // Just the alpha changes, so the plate keeps its own colour.
    if (auto* plate = button->Object().Get<gw::Image>()) plate->color.a = enabled ? 1.0f : 0.5f;
}

void RateBoxUI::Stars(int _rating) {
    rating = _rating;
    SetRateEnabled(rating > 0);
    // A rating of 3 fills indexes 0 to 2 and empties the rest, so choosing fewer stars also clears
    // earlier ones.
    for (size_t i = 0; i < stars.size(); ++i)
        if (gw::Image* star = stars[i].Get())
            star->color = static_cast<int>(i) < rating ? filledColor : emptyColor;
}

void RateBoxUI::Rate() {
    Hide();
    RateManager::Rate(rating);
}

void RateBoxUI::Later() {
    Hide();
}

void RateBoxUI::OptOut() {
    Hide();
}

void RateBoxUI::Show() {
    if (showAnimator) showAnimator->SetTrigger("Show");
}

void RateBoxUI::Hide() {
    if (showAnimator) {
        showAnimator->SetTrigger("Hide");
    } else {
        Die();  // nothing would play the hide animation that ends the box
    }
}

void RateBoxUI::Die() {
    Object().Destroy();
}
