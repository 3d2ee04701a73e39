/*
 * Paints one upgrade row from its data record in one of three states, chosen afresh on a wallet
 * event. The record is fetched in OnStart; while it is null, refresh and click both do nothing. A
 * click goes to the record's LevelUp whatever state is shown, and the row is not repainted by the
 * click handler itself.
 */
#include "game/economy/LockUpgradeUI.h"

#include <string>

#include "engine/platform/PrefStore.h"
#include "game/Constants.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DataManager.h"

void LockUpgradeUI::OnCreate() {
    if (gw::Button* b = upgradeBtn.Get())
        b->AddListener(this, "OnUpgradeBtnClick", [this] { OnUpgradeBtnClick(); });
}

void LockUpgradeUI::OnStart() {
    // Keeps a repeated start from binding the wallet event again.
    if (!first) return;
    data = DataManager::GetData(dataType);
    CoinManager::BindEvent(this, [this] { UpdateInfo(); });
    first = false;
}

// With an unlockLevel of 5, a best level of 4 shows the lock; 5 shows the unlock offer until
// isunlock is set, then the ordinary row.
void LockUpgradeUI::UpdateInfo() {
    if (!data) return;
    // The first level is always open, so a missing key reads as level 1.
    if (gw::Prefs().GetInt(Constants::bestLevelNum, 1) < data->unlockLevel)
        LockUpdate();
    else if (!data->isunlock)
        CanUnLockUpdate();
    else
        UnLockUpdate();
}

void LockUpgradeUI::OnUpgradeBtnClick() {
    if (data) data->LevelUp();
}

void LockUpgradeUI::LockUpdate() {
    buy_.Set(upgradeBtn.Get(), false);
    if (levelText) levelText->text = "UNLOCK LEVEL " + std::to_string(data->unlockLevel);
    price_.Word(coinValueText.Get(), priceCoin.Get(), "LOCKED");
    if (attributeText) attributeText->text = "";
}

void LockUpgradeUI::CanUnLockUpdate() {
    buy_.Set(upgradeBtn.Get(), BuyButton::Affordable(data->unlockPrice));
    if (levelText) levelText->text = "LEVEL " + std::to_string(data->level);
    price_.Amount(coinValueText.Get(), priceCoin.Get(),
                  CoinManager::BigToString(gw::BigInt(data->unlockPrice)));
    if (attributeText) attributeText->text = "";
}

void LockUpgradeUI::UnLockUpdate() {
    if (levelText) levelText->text = "LEVEL " + std::to_string(data->level);
    // Checked first, so LevelUpCost is not asked for a record already at its top level.
    if (data->IsLevelMax()) {
        buy_.Set(upgradeBtn.Get(), false);
        price_.Word(coinValueText.Get(), priceCoin.Get(), "MAX");
    } else {
        const int32_t cost = data->LevelUpCost();
        buy_.Set(upgradeBtn.Get(), BuyButton::Affordable(cost));
        price_.Amount(coinValueText.Get(), priceCoin.Get(),
                      CoinManager::BigToString(gw::BigInt(cost)));
    }
    if (attributeText) attributeText->text = data->AttributeStr();
}
