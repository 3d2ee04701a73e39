/*
 * Plays the upgrade screen through its buttons and checks prices, captions, balance and town
 * scenery after each purchase. Most tests start the game, open the screen and set a balance. That
 * change of balance is also what makes the rows weigh their prices again, so a test that edits a
 * level or an unlock directly sets a new balance before it reads a row. Later tests cover the
 * player level's reward, the coin plant's pay, a long random run of taps and the decorations that
 * follow the last building.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/CoinManager.h"
#include "game/economy/DataManager.h"
#include "game/economy/LockUpgradeUI.h"
#include "game/economy/TownDecorations.h"
#include "game/economy/UpgradeBtnUI.h"
#include "game/economy/UpgradeRecords.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

struct UpgradeScreen : GameTest {
    // The entry click needs a started game with the menu up. Two frames pass before the panel is
    // checked, so the rows have had a chance to set themselves up.
    void Open() {
        ASSERT_TRUE(Click("upgradeEntryBtn"));
        Frames(2);
        ASSERT_TRUE(Shown("upgradePanel"));
    }
    // Adds the difference, which may be negative, instead of writing the balance. From 98, a call
    // with 99 adds 1. Going through AddCoin lets the rows hear of the change as they would in
    // play.
    static void SetBalance(int coins) {
        CoinManager::AddCoin(gw::BigInt(coins) - CoinManager::coin());
    }
    gw::Button* ButtonOf(const std::string& kind) {
        return Find("upgradeBtn" + kind)->Get<gw::Button>();
    }
    std::string TextOf(const std::string& name) { return Find(name)->Get<gw::Text>()->text; }
    static std::string Balance() { return CoinManager::coin().ToString(); }
};

// One coin below, exactly at and one coin above the price of 99 pin the comparison down: a balance
// equal to the price is enough.
TEST_F(UpgradeScreen, AButtonIsPressableOnceThePriceIsWithinTheBalance) {
    Start();
    Open();
    for (const char* kind : {"SpeedData", "PriceData", "OfflineData"}) {
        SCOPED_TRACE(kind);
        for (const auto& [balance, pressable] : {std::pair{98, false}, {99, true}, {100, true}}) {
            SetBalance(balance);
            EXPECT_EQ(ButtonOf(kind)->interactable, pressable) << balance;
        }
        EXPECT_EQ(TextOf(std::string("priceText") + kind), "99");
        EXPECT_EQ(TextOf(std::string("levelText") + kind), "LV.1");
    }
}

TEST_F(UpgradeScreen, ABuyRaisesTheRowAndEveryRowWeighsTheNewBalance) {
    Start();
    Open();
    // 197 coins buy one level at 99 and leave 98, one short of the 99 the other two rows ask.
    // Those rows were pressable before the click, so they must react to a purchase made in another
    // row.
    SetBalance(99 + 98);
    ASSERT_TRUE(Click("upgradeBtnSpeedData"));
    Frames(1);
    EXPECT_EQ(Balance(), "98");
    EXPECT_EQ(TextOf("levelTextSpeedData"), "LV.2");
    EXPECT_EQ(TextOf("priceTextSpeedData"), "354");
    EXPECT_FALSE(ButtonOf("SpeedData")->interactable);
    EXPECT_FALSE(ButtonOf("PriceData")->interactable);  // 99 against 98 now
    EXPECT_FALSE(ButtonOf("OfflineData")->interactable);
    // The captions could change without the record behind them, so the level is checked there too.
    EXPECT_EQ(DataManager::GetData<SpeedData>()->level, 2);
    // A second tap on a button that cannot buy takes nothing.
    Click("upgradeBtnPriceData");
    Frames(1);
    EXPECT_EQ(Balance(), "98");
    EXPECT_EQ(DataManager::GetData<PriceData>()->level, 1);
}

// Nine purchases take the pay row from level 1 to 10. Reaching level n shows building n - 1, so
// level 2 brings building1.
TEST_F(UpgradeScreen, PayUpgradesRaiseTheTownAndTheTopShowsMax) {
    Start();
    EXPECT_TRUE(Shown("building0"));
    EXPECT_FALSE(Shown("building1"));
    EXPECT_TRUE(Shown("oldWall"));
    Open();
    SetBalance(1000000);
    for (int level = 2; level <= 10; ++level) {
        ASSERT_TRUE(Click("upgradeBtnPriceData")) << level;
        Frames(1);
        EXPECT_TRUE(Shown("building" + std::to_string(level - 1)));
        // The old wall stands up to level 4 and is gone from level 5 on.
        EXPECT_EQ(Shown("oldWall"), level < 5);
    }
    EXPECT_EQ(TextOf("levelTextPriceData"), "LV.10");
    EXPECT_EQ(TextOf("priceTextPriceData"), "MAX");
    EXPECT_FALSE(ButtonOf("PriceData")->interactable);
    // Coins are left over, so the pay row is shut by its top level and not by the balance.
    EXPECT_TRUE(ButtonOf("SpeedData")->interactable);
}

TEST_F(UpgradeScreen, TheEarnersRowIsLockedThenOfferedThenBought) {
    Start();
    Open();
    SetBalance(20000);
    // Locked until the fifth level is open.
    EXPECT_EQ(TextOf("levelTextEarningObjectData"), "UNLOCK LEVEL 5");
    EXPECT_EQ(TextOf("coinValueTextEarningObjectData"), "LOCKED");
    EXPECT_EQ(TextOf("attributeTextEarningObjectData"), "");
    EXPECT_FALSE(ButtonOf("EarningObjectData")->interactable);

    // Writing the pref opens the row, but its texts are read only after the next change of balance
    // has refreshed it.
    prefs.SetInt("bestLevelNum", 5);
    for (const auto& [balance, pressable] :
         {std::pair{13159, false}, {13160, true}, {13161, true}}) {
        SetBalance(balance);
        EXPECT_EQ(ButtonOf("EarningObjectData")->interactable, pressable) << balance;
    }
    EXPECT_EQ(TextOf("levelTextEarningObjectData"), "LEVEL 0");
    EXPECT_EQ(TextOf("coinValueTextEarningObjectData"), "13.16K");
    EXPECT_EQ(TextOf("attributeTextEarningObjectData"), "");

    // The unlock costs 13160 and leaves 357, one short of the 358 for the next level. The row must
    // therefore turn from the unlock price to the level price and shut again in the same purchase.
    SetBalance(13160 + 357);
    ASSERT_TRUE(Click("upgradeBtnEarningObjectData"));
    Frames(1);
    EXPECT_EQ(Balance(), "357");
    EXPECT_EQ(TextOf("levelTextEarningObjectData"), "LEVEL 1");
    EXPECT_EQ(TextOf("coinValueTextEarningObjectData"), "358");
    EXPECT_EQ(TextOf("attributeTextEarningObjectData"), "2");
    EXPECT_FALSE(ButtonOf("EarningObjectData")->interactable);
    SetBalance(358);
    EXPECT_TRUE(ButtonOf("EarningObjectData")->interactable);

    // Level 6 is written straight into the record, and the new balance then makes the row show it.
    // With a million coins, only the top level can be what shuts the button.
    DataManager::GetData<EarningObjectData>()->level = 6;
    SetBalance(1000000);
    EXPECT_EQ(TextOf("coinValueTextEarningObjectData"), "MAX");
    EXPECT_FALSE(ButtonOf("EarningObjectData")->interactable);
}

// A word on a button ("LOCKED", "MAX") stands alone: the coin shows only beside an amount.
TEST_F(UpgradeScreen, TheCoinShowsOnlyBesideAPrice) {
    Start();
    Open();
    // Reads the coin's own switch under the button, so the result does not depend on whether the
    // panel around it is visible.
    auto coinShown = [&](const char* kind) {
        return ButtonOf(kind)->Object().FindChild("Coin")->ActiveSelf();
    };
    SetBalance(20000);
    EXPECT_FALSE(coinShown("EarningObjectData"));  // LOCKED
    EXPECT_TRUE(coinShown("SpeedData"));
    prefs.SetInt("bestLevelNum", 5);
    // Each balance here differs from the last by one coin. The amount does not matter to the
    // prices; the change is what brings the rows up to date.
    SetBalance(20001);
    EXPECT_TRUE(coinShown("EarningObjectData"));  // the unlock price
    DataManager::GetData<EarningObjectData>()->isunlock = true;
    DataManager::GetData<EarningObjectData>()->level = 6;
    DataManager::GetData<SpeedData>()->level = DataManager::GetData<SpeedData>()->maxLevel;
    SetBalance(20002);
    EXPECT_FALSE(coinShown("EarningObjectData"));  // MAX
    EXPECT_FALSE(coinShown("SpeedData"));          // MAX
    // Back from the top, the row has a price again, so the coin has to return and not stay hidden
    // after "MAX".
    DataManager::GetData<SpeedData>()->level = 1;
    SetBalance(20003);
    EXPECT_TRUE(coinShown("SpeedData"));
}

// However long the price, its coin stands clear of the amount and both stay on the button.
TEST_F(UpgradeScreen, APricesCoinStandsClearOfItsAmount) {
    Start();
    Open();
    // The rectangles are measured on screen, so the panel must have reached its full size first.
    Seconds(0.5);  // popped in
    SpeedData* speed = DataManager::GetData<SpeedData>();
    // Every third level gives amounts of different lengths without trying each one. The top level
    // is left out because it shows a word and no price.
    for (int level = 1; level < speed->maxLevel; level += 3) {
        speed->level = level;
        SetBalance(1000000 + level);  // the rows weigh the new balance and show the new price
        const gw::Text* amount = Find("priceTextSpeedData")->Get<gw::Text>();
        SCOPED_TRACE(amount->text);
        const gw::Rect coin = ButtonOf("SpeedData")
                                  ->Object()
                                  .FindChild("Coin")
                                  ->Get<gw::RectTransform>()
                                  ->ScreenRect();
        const gw::Rect button =
            ButtonOf("SpeedData")->Object().Get<gw::RectTransform>()->ScreenRect();
        // The amount is centred in its box, which may be wider than the text, so its edges come
        // from the middle and half the measured width. With a middle of 200, a half width of 30
        // and the coin ending at 160, the gap is 200 - 30 - 160 = 10, above the 8 required.
        const float middle = amount->Object().Get<gw::RectTransform>()->ScreenRect().Center().x;
        const float half = gw::BoldLabelWidth(amount->text, amount->fontSize) * 0.5f;
        EXPECT_GE(middle - half - coin.max.x, 8.0f) << "the amount runs into the coin";
        EXPECT_GE(coin.min.x, button.min.x);
        EXPECT_LE(middle + half, button.max.x);
    }
}

// Opening the screen twice must not bind the rows twice, or a single tap would buy two levels.
TEST_F(UpgradeScreen, RowsBindOnceThoughTheScreenOpensAgain) {
    Start();
    Open();
    ASSERT_TRUE(Click("upgradeBackBtn"));
    Frames(1);
    Open();
    int refreshes = 0;
    CoinManager::BindEvent([&] { ++refreshes; });
    // Taken after binding, so it makes no difference whether BindEvent calls back at once. From
    // here one change of balance must give exactly one call.
    const int before = refreshes;
    auto* row = Find("SpeedData")->Get<UpgradeBtnUI>();
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->first);
    SetBalance(5);
    EXPECT_EQ(refreshes, before + 1);
    // The listener count is what reveals a second binding; the counter above sees only its own
    // callback.
    EXPECT_EQ(ButtonOf("SpeedData")->ListenerCount(), 1u);
}

// A pass with three stars adds 3 towards the 5 needed, so the bar shows 3 / 5 = 0.6. The second
// pass would make 6 but is held at 5, and the reward button then takes the place of the rank text
// and bar.
TEST_F(UpgradeScreen, PassesFillThePlayerLevelAndItsRewardPaysOnce) {
    Start();
    EXPECT_EQ(TextOf("playerLevelText"), "Guard rank 1");
    EXPECT_FALSE(Shown("levelUpBtn"));
    const std::vector<bool> allRight(8, true);
    PlayLevel(allRight);
    ASSERT_TRUE(Shown("gamePassPanel"));
    EXPECT_EQ(prefs.GetInt("playerExp"), 3);
    ASSERT_TRUE(Click("nextBtn"));
    Seconds(1.5);
    EXPECT_TRUE(Shown("playerLevelText"));
    EXPECT_FLOAT_EQ(Find("expBar")->Get<gw::Image>()->fillAmount, 0.6f);

    PlayLevel(allRight);  // three more stars: the level is full at five
    ASSERT_TRUE(Click("nextBtn"));
    Seconds(1.5);
    EXPECT_EQ(prefs.GetInt("playerExp"), 5);
    EXPECT_FALSE(Shown("playerLevelText"));
    EXPECT_FALSE(Shown("expBar"));
    ASSERT_TRUE(Shown("levelUpBtn"));
    // The balance already holds coins from two passes, so the reward is measured as a difference
    // from here.
    const std::string before = Balance();
    ASSERT_TRUE(Click("levelUpBtn"));
    Frames(1);
    ASSERT_TRUE(Shown("levelUpRewardPanel"));
    EXPECT_EQ(TextOf("levelUpCoinText"), "1K");
    // This button pays three times the 1K shown, hence the 3000 below.
    ASSERT_TRUE(Click("levelUpCollect3Btn"));
    Frames(1);
    // The coins fly into the balance, as a pass's do; the landings pay the reward once.
    EXPECT_LT(std::stoi(Balance()), std::stoi(before) + 3000);
    Seconds(1.5);
    EXPECT_EQ(std::stoi(Balance()), std::stoi(before) + 3000);
    EXPECT_FALSE(Shown("levelUpRewardPanel"));
    // The panel has closed, so the plain collect button can no longer be reached and the same
    // reward cannot be taken twice.
    EXPECT_FALSE(Click("levelUpCollectBtn"));
    EXPECT_EQ(std::stoi(Balance()), std::stoi(before) + 3000);
    EXPECT_EQ(prefs.GetInt("playerLevel"), 2);
    // Progress restarts from 0; the star above five is not carried into rank 2.
    EXPECT_EQ(prefs.GetInt("playerExp"), 0);
    EXPECT_EQ(TextOf("playerLevelText"), "Guard rank 2");
    EXPECT_TRUE(Shown("playerLevelText"));
    EXPECT_FALSE(Shown("levelUpBtn"));
}

TEST_F(UpgradeScreen, TheCoinPlantPaysIntoTheBalanceOnTheMenu) {
    // Set before Start, so that the plants run from the first frame of the menu.
    earnersGrow = true;
    Start();
    EXPECT_TRUE(Shown("earner0"));
    EXPECT_FALSE(Shown("earner1"));
    Seconds(6.0);
    // By six seconds the first plant has paid 100, and the balance, the popup and the coin text
    // must agree on it.
    EXPECT_EQ(Balance(), "100");
    EXPECT_TRUE(Shown("earnerPopup0"));
    EXPECT_EQ(TextOf("coinText"), "100");
}

// Taps in any order and at any speed: every coin that leaves the wallet raised a level
// by exactly its price, and the balance never goes below 0.
TEST_F(UpgradeScreen, NoRunOfTapsPaysTwiceOrForNothing) {
    Start();
    // Opens the earner row as well, so the taps below can reach each kind of upgrade.
    prefs.SetInt("bestLevelNum", 5);
    Open();
    SetBalance(60000);
    // A fixed seed repeats the same taps in each run, so a tap number printed by a failure can be
    // found again. The raw numbers are used with a remainder because the standard fixes this
    // generator's output but not that of its distributions.
    std::mt19937 rng(7);
    const char* buttons[] = {"upgradeBtnSpeedData",   "upgradeBtnPriceData",
                             "upgradeBtnOfflineData", "upgradeBtnEarningObjectData",
                             "upgradeBackBtn",        "upgradeEntryBtn"};
    long long spentOnLevels = 0;
    // Takes each level together with its next price. The price has to be noted before a tap, since
    // a purchase moves NextPrice on to the following level.
    auto levels = [] {
        std::vector<std::pair<int, int>> now;  // level and the price of the next purchase
        for (DataType type : kDataTypes) {
            const DataBase& r = *DataManager::GetData(type);
            now.emplace_back(r.level, r.NextPrice());
        }
        return now;
    };
    for (int tap = 0; tap < 400; ++tap) {
        const auto before = levels();
        const long long balance = std::stoll(Balance());
        gw::Button* b = Find(buttons[rng() % std::size(buttons)])->Get<gw::Button>();
        // A click through the screen, or straight at the button as a second finger would.
        if (rng() % 2) {
            Click(b->Object().Name());
        } else if (b->Object().ActiveInHierarchy()) {
            // This skips the hit test but not the visibility test: a button on a closed screen
            // could not be touched by a second finger either.
            b->Click();
        }
        // Zero, one or two frames pass, so some taps land in the same frame as the one before,
        // ahead of any refresh.
        Frames(static_cast<int>(rng() % 3));
        const auto after = levels();
        long long paid = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            // One tap may raise a row by one level at most, so the single price noted before it
            // covers the whole cost.
            ASSERT_LE(after[i].first - before[i].first, 1);
            if (after[i].first > before[i].first) paid += before[i].second;
        }
        // Equality catches both faults: coins taken without a level leave the difference too
        // large, and a level given free leaves it too small. A tap on the back or entry button
        // must come out as 0 on both sides.
        ASSERT_EQ(balance - std::stoll(Balance()), paid) << "tap " << tap;
        ASSERT_GE(std::stoll(Balance()), 0);
        spentOnLevels += paid;
    }
    // Without one real purchase the checks above would hold for a run in which nothing happened.
    EXPECT_GT(spentOnLevels, 0);
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(UpgradeScreen, TheTownsDecorationsComeOnceItsBuildingsStand) {
    Start();
    Open();
    SetBalance(10000000);
    EXPECT_EQ(TextOf("decorTitleText"), "Town decorations");
    EXPECT_EQ(TextOf("decorPriceText"), "LOCKED");
    EXPECT_FALSE(Find("decorBtn")->Get<gw::Button>()->interactable);
    // Ten million coins do not open the row by themselves. These nine pay upgrades put up the last
    // building, and only then does the first decoration get a name and a price.
    for (int level = 2; level <= 10; ++level) ASSERT_TRUE(Click("upgradeBtnPriceData"));
    Frames(1);
    // Read after the upgrades, so that the difference below holds the decoration's price alone.
    const std::string before = Balance();
    EXPECT_EQ(TextOf("decorTitleText"), "Fountain");
    EXPECT_EQ(TextOf("decorBonusText"), "+2% earner pay");
    EXPECT_EQ(TextOf("decorPriceText"), "400K");
    EXPECT_EQ(TextOf("decorCountText"), "0/24");
    EXPECT_FALSE(Shown("decoration0"));

    ASSERT_TRUE(Click("decorBtn"));
    Frames(1);
    EXPECT_EQ(CoinManager::coin(), *gw::BigInt::Parse(before) - gw::BigInt(400000));
    EXPECT_TRUE(Shown("decoration0"));
    EXPECT_FALSE(Shown("decoration1"));
    // The first decoration is stored as the lowest bit, which gives 1.
    EXPECT_EQ(prefs.GetInt(TownDecorations::decorationsKey), 1);
    EXPECT_EQ(TextOf("decorTitleText"), "Lamp posts");
    EXPECT_EQ(TextOf("decorBonusText"), "+5% town bonus");
    EXPECT_EQ(TextOf("decorPriceText"), "560K");
    EXPECT_EQ(TextOf("decorCountText"), "1/24");

    // Short of the price, the row cannot buy, and a tap takes nothing.
    SetBalance(559999);
    EXPECT_FALSE(Find("decorBtn")->Get<gw::Button>()->interactable);
    // BuyNext is called directly, past the disabled button, and has to refuse by its own check of
    // the price.
    EXPECT_FALSE(TownDecorations::BuyNext());
    EXPECT_EQ(Balance(), "559999");
    SetBalance(560000);
    EXPECT_TRUE(Find("decorBtn")->Get<gw::Button>()->interactable);
}

TEST_F(UpgradeScreen, StoredDecorationsStandAtTheStartAndAFullTownShowsMax) {
    // Every decoration, and bits beyond them that are not ours.
    prefs.SetInt(TownDecorations::decorationsKey, -1);
    // The stored version is the current one, and the second record stands at level 10, the level
    // that nine pay upgrades reach in the test above.
    prefs.SetInt("versionKey", DataManager::versionId);
    prefs.SetString("dataJsonKey", R"([{"level":1},{"level":10,"isunlock":true}])");
    Start();
    for (int i = 0; i < TownDecorations::kCount; ++i)
        EXPECT_TRUE(Shown("decoration" + std::to_string(i))) << i;
    Open();
    EXPECT_EQ(TextOf("decorTitleText"), "Town complete");
    EXPECT_EQ(TextOf("decorPriceText"), "MAX");
    // -1 has all 32 bits set, yet the count must stop at 24 instead of including the extra ones.
    EXPECT_EQ(TextOf("decorCountText"), "24/24");
    EXPECT_FALSE(TownDecorations::BuyNext());
}

}  // namespace
}  // namespace flow
