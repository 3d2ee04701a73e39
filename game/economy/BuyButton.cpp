/*
 * Paints an upgrade button by whether it can be bought and lays out its price label, remembering
 * the original colour and position so that both can be restored.
 */
#include "game/economy/BuyButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CoinManager.h"

namespace {
constexpr glm::vec4 kGreyed{0.66f, 0.68f, 0.72f, 1.0f};
}

bool BuyButton::Affordable(int32_t price) {
    return CoinManager::coin() >= gw::BigInt(price);
}

void BuyButton::Set(gw::Button* button, bool buyable) {
    if (!button) return;
    button->interactable = buyable;
    gw::Image* face = button->Object().Get<gw::Image>();
    if (!face) return;
    // Sampled only when the button changes; reading the colour on every call would pick up kGreyed
    // after a refusal and lose the true one.
    if (seen_.Get() != button) {
        seen_ = button;
        face_ = face->color;
    }
    face->color = buyable ? face_ : kGreyed;
}

void PriceTag::Amount(gw::Text* text, gw::SceneObject* coin, const std::string& amount) {
    Show(text, coin, amount, true);
}

void PriceTag::Word(gw::Text* text, gw::SceneObject* coin, const std::string& word) {
    Show(text, coin, word, false);
}

void PriceTag::Show(gw::Text* text, gw::SceneObject* coin, const std::string& label,
                    bool withCoin) {
    if (!text) return;
    text->text = label;
    if (coin) coin->SetActive(withCoin);
    auto* rect = text->Object().Get<gw::RectTransform>();
    if (!rect) return;
    // Only x moves for a word: from (30, 5) it goes to (0, 5), and the next amount returns to (30,
    // 5).
    if (!amountAt_) amountAt_ = rect->AnchoredPosition();
    rect->SetAnchoredPosition(withCoin ? *amountAt_ : glm::vec2(0.0f, amountAt_->y));
}
