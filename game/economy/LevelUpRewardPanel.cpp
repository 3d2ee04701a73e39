/*
 * Pays a full level's reward once per showing: Show arms the panel, and the first button clicked
 * disarms it, pays, hides it and starts the next level.
 */
#include "game/economy/LevelUpRewardPanel.h"

#include <algorithm>
#include <climits>

#include "engine/scene/SceneObject.h"
#include "game/economy/CoinManager.h"
#include "game/economy/KeyPool.h"
#include "game/economy/PlayerLevel.h"
#include "game/services/AudioManager.h"
#include "game/services/SoundEffects.h"

void LevelUpRewardPanel::Show(int coin) {
    reward_coin = coin;
    if (coinValueText) coinValueText->text = CoinManager::BigToString(gw::BigInt(coin));
    waiting_ = true;
    Object().SetActive(true);
    AudioManager::PlaySFX(sfx::kLevelUp);
}

void LevelUpRewardPanel::Hide() {
    Object().SetActive(false);
}

void LevelUpRewardPanel::OnCloseBtnClick() {
    GetEarning(1);
}

void LevelUpRewardPanel::OnVideoBtnClick() {
    GetEarning(3);
}

void LevelUpRewardPanel::GetEarning(int mul) {
    // A second tap, or the other button in the same moment, finds nothing left to pay.
    if (!waiting_) return;
    waiting_ = false;
    // Multiplied in 64 bits, then clamped: 1,000,000,000 times 3 does not fit an int32_t and is
    // paid as 2,147,483,647.
    const int64_t paid = static_cast<int64_t>(reward_coin) * mul;
    reward_coin = static_cast<int32_t>(std::clamp<int64_t>(paid, INT_MIN, INT_MAX));
    // Owed before the coins fly, because each landing pays off its part of this debt.
    CoinManager::Owe(gw::BigInt(reward_coin));
    const gw::Text* amount = coinValueText.Get();
    KeyPool::PayInFlight(amount ? &amount->Object() : nullptr, coinTarget.Get(), reward_coin);
    Hide();
    PlayerLevel::LevelUp();
}
