/*
 * Decides whether an upgrade can be bought and draws its button to match. Affordable compares a
 * price with the wallet's balance, and Set turns such an answer into a pressable or greyed button.
 * The price tag's Amount and Word both go through Show, which centres coin and text as a pair, or
 * the text alone.
 */
#include "game/economy/BuyButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinManager.h"

namespace {
constexpr glm::vec4 kGreyed{0.66f, 0.68f, 0.72f, 1.0f};
constexpr float kCoinGap = 12.0f;  // between a price's coin and its amount
}  // namespace

bool BuyButton::Affordable(int32_t price) {
    return CoinManager::coin() >= gw::BigInt(price);
}

void BuyButton::Set(gw::Button* button, bool buyable) {
    if (!button) return;
    button->interactable = buyable;
    gw::Image* face = button->Object().Get<gw::Image>();
    if (!face) return;
    // The face's own colour is read once per button, before it is greyed here; read on each call,
    // the grey would be taken for it.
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
    auto* coinRect = coin ? coin->Get<gw::RectTransform>() : nullptr;
    if (!withCoin || !coinRect) {
        rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
        return;
    }
    // The coin and the amount side by side, a gap between them, centred as a pair: a long
    // amount pushes the coin aside instead of running into it.
    const float amountWidth = gw::BoldLabelWidth(label, text->fontSize);
    const float coinWidth = coinRect->sizeDelta.x;
    // With a coin 40 wide and an amount 100 wide the pair takes 152: left is -76, the coin's
    // centre -56 and the amount's centre 26.
    const float left = -(coinWidth + kCoinGap + amountWidth) * 0.5f;
    coinRect->SetAnchoredPosition({left + coinWidth * 0.5f, coinRect->AnchoredPosition().y});
    rect->SetAnchoredPosition(
        {left + coinWidth + kCoinGap + amountWidth * 0.5f, rect->AnchoredPosition().y});
}
