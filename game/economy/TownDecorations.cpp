/*
 * Sells the town's decorations in a fixed order and derives prices, bonuses and visibility from
 * one stored set of bits. Next picks the lowest missing bit, while NextPrice counts the bits that
 * are set. BuyNext writes the new bit and takes the coins together, then lets the scene's
 * instance, if there is one, show the result. The static queries need no instance, so they also
 * work where the town is not loaded.
 */
#include "game/economy/TownDecorations.h"

#include <algorithm>
#include <bit>

#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DataManager.h"

namespace {

constexpr uint32_t kAllBits = (1u << TownDecorations::kCount) - 1u;

}  // namespace

const std::array<Decoration, TownDecorations::kCount>& TownDecorations::All() {
    using B = DecorBonus;
    // The position in this table is the bit number in the store and the index of the scene object,
    // so reordering entries would change what existing saves own. With all standing, the sums are
    // 20% earner pay, 50% town bonus and 40% album pages.
    static const std::array<Decoration, kCount> kAll = {{
        {"Fountain", B::EarnerPay, 2},     {"Lamp posts", B::TownBonus, 5},
        {"Flower beds", B::EarnerPay, 2},  {"Bandstand", B::TownBonus, 5},
        {"Oak trees", B::EarnerPay, 2},    {"Guard's statue", B::AlbumPay, 10},
        {"Market stall", B::TownBonus, 5}, {"Town clock", B::EarnerPay, 2},
        {"Bunting", B::TownBonus, 5},      {"Duck pond", B::EarnerPay, 2},
        {"Tram stop", B::AlbumPay, 10},    {"Benches", B::TownBonus, 5},
        {"Wishing well", B::EarnerPay, 2}, {"Post box", B::TownBonus, 5},
        {"Birch trees", B::EarnerPay, 2},  {"Signpost", B::AlbumPay, 10},
        {"Hedges", B::TownBonus, 5},       {"Bird bath", B::EarnerPay, 2},
        {"Flag pole", B::TownBonus, 5},    {"Picnic table", B::EarnerPay, 2},
        {"Hay cart", B::AlbumPay, 10},     {"Scarecrow", B::TownBonus, 5},
        {"Windsock", B::EarnerPay, 2},     {"Hot-air balloon", B::TownBonus, 5},
    }};
    return kAll;
}

int32_t TownDecorations::PriceWith(int standing) {
    int64_t price = kFirstPrice;
    // Truncated at each step, so a closed formula could differ: 400000, 560000, 784000 and so on,
    // with 3011814.4 becoming 3011814 at six standing. The count is capped at 23, so a full town
    // still gets the last decoration's price.
    for (int i = 0; i < std::min(standing, kCount - 1); ++i)
        price = price * kGrowthTimes / kGrowthOver;
    return static_cast<int32_t>(price);
}

uint32_t TownDecorations::Bits() {
    // Bits beyond the decorations (a newer game's, or a doctored store) are not ours.
    return static_cast<uint32_t>(gw::Prefs().GetInt(decorationsKey, 0)) & kAllBits;
}

bool TownDecorations::Stands(int index) {
    // The range check comes first because shifting by a negative or too large index is undefined.
    return index >= 0 && index < kCount && (Bits() >> index & 1u) != 0;
}

int TownDecorations::Standing() {
    return std::popcount(Bits());
}

bool TownDecorations::Offered() {
    // The town's buildings follow the level of the price upgrade, so its maximum level stands for
    // a finished town.
    const DataBase* price = DataManager::GetData(DataType::PriceData);
    return price && price->IsLevelMax();
}

int TownDecorations::Next() {
    const uint32_t missing = ~Bits() & kAllBits;
    // With bits 0, 1 and 3 set, the lowest missing bit is 2. Zero is handled apart because
    // countr_zero would return 32 for it.
    return missing ? std::countr_zero(missing) : -1;
}

int32_t TownDecorations::NextPrice() {
    return PriceWith(Standing());
}

int TownDecorations::BonusPercent(DecorBonus kind) {
    int sum = 0;
    for (int i = 0; i < kCount; ++i)
        if (Stands(i) && All()[static_cast<size_t>(i)].bonus == kind)
            sum += All()[static_cast<size_t>(i)].percent;
    return sum;
}

int64_t TownDecorations::Raised(int64_t amount, int percent) {
    // Multiplied before dividing, to keep the precision: 50 raised by 5% is 5250 / 100 = 52.
    return amount * (100 + percent) / 100;
}

std::string TownDecorations::BonusText(const Decoration& d) {
    const char* what = d.bonus == DecorBonus::EarnerPay   ? "earner pay"
                       : d.bonus == DecorBonus::TownBonus ? "town bonus"
                                                          : "album pages";
    return "+" + std::to_string(d.percent) + "% " + what;
}

bool TownDecorations::BuyNext() {
    const int next = Next();
    if (!Offered() || next < 0) return false;
    // Read before the new bit is stored, since the price rises with the number standing.
    const int32_t price = NextPrice();
    if (CoinManager::coin() < gw::BigInt(price)) return false;
    // The coins and the decoration are saved in one transaction: a kill keeps both or neither.
    gw::PrefTransaction purchase;
    // Bits() is already masked, so this also drops any stored bits beyond the known decorations.
    gw::Prefs().SetInt(decorationsKey, static_cast<int>(Bits() | 1u << next));
    CoinManager::AddCoin(-gw::BigInt(price));
    gw::Log("decoration " + std::string(All()[static_cast<size_t>(next)].name) + " for " +
            std::to_string(price) + " coins");
    if (TownDecorations* town = Instance.Get()) town->Apply();
    return true;
}

void TownDecorations::Apply() {
    // Only switches objects on; one whose bit is not set keeps the state the scene gave it.
    for (int i = 0; i < kCount; ++i)
        if (gw::SceneObject* o = decorations[static_cast<size_t>(i)].Get())
            if (Stands(i) && !o->ActiveSelf()) o->SetActive(true);
}

void TownDecorations::OnCreate() {
    Instance = this;
    Apply();
}

void TownDecorations::OnDestroy() {
    // A newer instance may have registered since, and its entry must stay.
    if (Instance.Get() == this) Instance = nullptr;
}
