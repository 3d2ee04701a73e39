/*
 * Keeps one shop row in step with the wallet: a wallet event repaints the row from
 * TownDecorations, which is asked afresh for what stands and what comes next. A click only asks
 * for the purchase and touches no widget itself. Each of the three outcomes sets title, bonus,
 * button and price, so nothing of an earlier state lingers.
 */
#include "game/economy/DecorationRowUI.h"

#include <string>

#include "game/economy/CoinManager.h"
#include "game/economy/TownDecorations.h"

void DecorationRowUI::OnCreate() {
    if (gw::Button* b = button.Get()) b->AddListener(this, "OnBuyClick", [this] { OnBuyClick(); });
}

void DecorationRowUI::OnStart() {
    // The balance changes with every purchase, and a purchase of the earners' pay may
    // raise the last building: both come through the wallet.
    CoinManager::BindEvent(this, [this] { UpdateInfo(); });
}

void DecorationRowUI::UpdateInfo() {
    const auto set = [](const gw::Ref<gw::Text>& text, const std::string& line) {
        if (gw::Text* t = text.Get()) t->text = line;
    };
    set(countText, std::to_string(TownDecorations::Standing()) + "/" +
                       std::to_string(TownDecorations::kCount));
    const int next = TownDecorations::Next();
    // Tested before the index is used, so a locked row shows the lock whatever Next returned.
    if (!TownDecorations::Offered()) {
        set(titleText, "Town decorations");
        set(bonusText, "Once all ten buildings stand");
        buy_.Set(button.Get(), false);
        price_.Word(priceText.Get(), priceCoin.Get(), "LOCKED");
        return;
    }
    // A negative index means nothing is left to buy; returning here keeps it from being cast to a
    // huge size_t below.
    if (next < 0) {
        set(titleText, "Town complete");
        set(bonusText, "Every decoration stands");
        buy_.Set(button.Get(), false);
        price_.Word(priceText.Get(), priceCoin.Get(), "MAX");
        return;
    }
    const Decoration& d = TownDecorations::All()[static_cast<size_t>(next)];
    set(titleText, d.name);
    set(bonusText, TownDecorations::BonusText(d));
    const int32_t price = TownDecorations::NextPrice();
    buy_.Set(button.Get(), BuyButton::Affordable(price));
    price_.Amount(priceText.Get(), priceCoin.Get(), CoinManager::BigToString(gw::BigInt(price)));
}

void DecorationRowUI::OnBuyClick() {
    TownDecorations::BuyNext();
}
