#include "game/economy/UpgradeBtnUI.h"

#include <string>

#include "game/economy/CoinManager.h"
#include "game/economy/DataManager.h"

void UpgradeBtnUI::OnCreate() {
    if (gw::Button* b = button.Get())
        b->AddListener(this, "OnUpgradeClick", [this] { OnUpgradeClick(); });
}

void UpgradeBtnUI::OnStart() {
    if (!first) return;
    data = DataManager::GetData(dataType);
    CoinManager::BindEvent(this, [this] { UpdateInfo(); });
    first = false;
}

void UpgradeBtnUI::UpdateInfo() {
    if (!data) return;
    if (levelText) levelText->text = "LV." + std::to_string(data->level);
    if (data->IsLevelMax()) {
        buy_.Set(button.Get(), false);
        price_.Word(priceText.Get(), priceCoin.Get(), "MAX");
        return;
    }
    const int32_t cost = data->LevelUpCost();
    buy_.Set(button.Get(), BuyButton::Affordable(cost));
    price_.Amount(priceText.Get(), priceCoin.Get(), CoinManager::BigToString(gw::BigInt(cost)));
}

void UpgradeBtnUI::OnUpgradeClick() {
    if (!data) return;
    data->LevelUp();
    // Showing the building of the current level again changes nothing, so this runs
    // whatever the row and whether or not the purchase went through.
    if (DataManager* manager = DataManager::Instance.Get()) manager->UpgradeBuilding();
}
