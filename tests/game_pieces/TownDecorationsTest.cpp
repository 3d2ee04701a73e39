// The town's decorations: their prices, their bonuses and what the earners pay beside.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/scene/Scene.h"
#include "game/economy/DataManager.h"
#include "game/economy/TownDecorations.h"
#include "tests/game_pieces/PiecesFixture.h"

namespace pieces {
namespace {

using Decorations = PiecesTest;

// The price depends on how many decorations stand, and each step is cut to a whole number: 2151296
// x 7 / 5 is 3011814.4, so the sixth entry is 3011814.
TEST_F(Decorations, EachPriceIsSevenFifthsOfTheOneBefore) {
    const std::pair<int, int32_t> table[] = {{0, 400000},    {1, 560000},     {2, 784000},
                                             {5, 2151296},   {6, 3011814},    {10, 11570181},
                                             {15, 62227207}, {20, 334672847}, {23, 918342290}};
    for (const auto& [standing, price] : table)
        EXPECT_EQ(TownDecorations::PriceWith(standing), price) << standing;
    // The product is taken in 64 bits because 334672847 x 7 no longer fits in 32, although the
    // price after the division does.
    for (int n = 1; n < TownDecorations::kCount; ++n)
        EXPECT_EQ(TownDecorations::PriceWith(n),
                  static_cast<int64_t>(TownDecorations::PriceWith(n - 1)) * 7 / 5);
    // The dearest still fits the wallet's 32-bit prices, and more standing than there are
    // (a doctored count) asks no more than it.
    EXPECT_LT(TownDecorations::PriceWith(TownDecorations::kCount - 1), INT32_MAX);
    EXPECT_EQ(TownDecorations::PriceWith(99), TownDecorations::PriceWith(23));
}

TEST_F(Decorations, EachHasItsOwnNameAndOneSmallBonus) {
    std::set<std::string> names;
    for (const Decoration& d : TownDecorations::All()) {
        names.insert(d.name);
        EXPECT_GT(d.percent, 0);
        EXPECT_LE(d.percent, 10);
    }
    // The set drops duplicates, so its size equals kCount only if no two names are the same.
    EXPECT_EQ(names.size(), static_cast<size_t>(TownDecorations::kCount));
    EXPECT_GE(TownDecorations::kCount, 20);
}

TEST_F(Decorations, TheBonusesAddUpOverTheStandingOnes) {
    struct Case {
        // Bit n marks decoration n as standing, and next is the lowest bit still clear: 0b100011
        // has bits 0, 1 and 5 set, so three stand and 2 is next. It is -1 when none is left.
        int bits;
        int earnerPay, townBonus, albumPay, standing, next;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},         {0b1, 2, 0, 0, 1, 1},  // the fountain
        {0b100011, 2, 5, 10, 3, 2},                        // fountain, lamp posts, statue
        {-1, 20, 50, 40, 24, -1},                          // all, and bits beyond them ignored
        {1 << 30, 0, 0, 0, 0, 0},                          // only a bit beyond them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        prefs.SetInt(TownDecorations::decorationsKey, c.bits);
        EXPECT_EQ(TownDecorations::BonusPercent(DecorBonus::EarnerPay), c.earnerPay);
        EXPECT_EQ(TownDecorations::BonusPercent(DecorBonus::TownBonus), c.townBonus);
        EXPECT_EQ(TownDecorations::BonusPercent(DecorBonus::AlbumPay), c.albumPay);
        EXPECT_EQ(TownDecorations::Standing(), c.standing);
        EXPECT_EQ(TownDecorations::Next(), c.next);
    }
}

TEST_F(Decorations, NothingIsOfferedBeforeTheUpgradesAreLoaded) {
    // A million coins would cover the first price of 400000, so the refusal cannot come from the
    // balance.
    CoinManager::AddCoin(gw::BigInt(1000000));
    EXPECT_FALSE(TownDecorations::Offered());
    EXPECT_FALSE(TownDecorations::BuyNext());
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(1000000));
    // Getting the default of -7 back shows that the key was not written at all, not even as 0.
    EXPECT_EQ(prefs.GetInt(TownDecorations::decorationsKey, -7), -7);
}

TEST_F(Decorations, APurchaseSavesTheDecorationAndItsCoinsTogether) {
    struct WatchingStore : gw::MemoryPrefStore {
        // Counts writes made outside a batch; one such write during a purchase could be saved
        // without the other.
        int setsOutside = 0;
        void SetInt(const std::string& key, int value) override {
            if (!InBatch()) ++setsOutside;
            MemoryPrefStore::SetInt(key, value);
        }
        void SetString(const std::string& key, const std::string& value) override {
            if (!InBatch()) ++setsOutside;
            MemoryPrefStore::SetString(key, value);
        }
    } store;
    gw::SetPrefs(&store);
    gw::Scene scene;
    scene.CreateObject("DataManager")->Add<DataManager>();
    DataManager::GetData(DataType::PriceData)->level = 10;  // every building stands
    CoinManager::AddCoin(gw::BigInt(410000));
    // Loading the upgrades and adding coins may write on their own, so the count starts again just
    // before the purchase.
    store.setsOutside = 0;
    ASSERT_TRUE(TownDecorations::BuyNext());
    EXPECT_EQ(store.setsOutside, 0);
    // 410000 less the first price of 400000; the balance is stored as text.
    EXPECT_EQ(store.GetString("coinKey"), "10000");
    EXPECT_EQ(store.GetInt(TownDecorations::decorationsKey), 1);
    // The store is a local of this test, so the global pointer goes back to the fixture's store
    // before it is destroyed.
    gw::SetPrefs(&prefs);
}

}  // namespace
}  // namespace pieces
