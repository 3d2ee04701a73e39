#include "game/economy/OffLineRewradPanel.h"

#include <algorithm>
#include <limits>

#include "engine/core/BigInt.h"
#include "engine/scene/SceneObject.h"
#include "game/economy/CoinManager.h"
#include "game/economy/KeyPool.h"

void OffLineRewradPanel::Show(int coin) {
    reward_coin = coin;
    paid_ = false;
    if (gw::Text* text = coinValueText.Get())
        text->text = CoinManager::BigToString(gw::BigInt(coin));
    Object().SetActive(true);
}

void OffLineRewradPanel::Hide() {
    Object().SetActive(false);
}

bool OffLineRewradPanel::IsShown() const {
    return Object().ActiveSelf();
}

void OffLineRewradPanel::OnCloseBtnClick() {
    GetEarning(1);
}

void OffLineRewradPanel::OnVideoBtnClick() {
    GetEarning(3);
}

void OffLineRewradPanel::GetEarning(int mul) {
    // A second tap on a panel that has already paid (it may still be on its way out)
    // pays nothing.
    if (paid_) return;
    paid_ = true;
    const int64_t amount = static_cast<int64_t>(mul) * reward_coin;
    const int32_t offered = reward_coin;
    reward_coin =
        static_cast<int32_t>(std::min<int64_t>(amount, std::numeric_limits<int32_t>::max()));
    // The offer itself was owed when the time away was measured; what the second button
    // adds is owed now, and the whole flies into the balance, its landings paying it.
    CoinManager::Owe(gw::BigInt(reward_coin) - gw::BigInt(offered));
    const gw::Text* shown = coinValueText.Get();
    KeyPool::PayInFlight(shown ? &shown->Object() : nullptr, coinTarget.Get(), reward_coin);
    Hide();
}
