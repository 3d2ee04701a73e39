/*
 * Checks how a reward is paid out by coins that fly from one point to another. A test starts a
 * flight with Show, steps the scene at sixty frames a second and then compares the balance, the
 * recorded balance changes or the state of the coins. The fixture builds a pool of twenty coins
 * under a canvas and notes the balance at each change event, so the amount of a landing is the
 * difference of two neighbours. Further tests replace a flight in the air, freeze it, give it odd
 * coin counts or destroy its pool.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CoinManager.h"
#include "game/economy/CoinTween.h"
#include "game/economy/KeyPool.h"
#include "tests/game_pieces/PiecesFixture.h"

namespace pieces {
namespace {

// The scene belongs to the derived struct, so it is torn down before the base ends the session and
// unsets the store.
struct CoinFlight : PiecesTest {
    gw::Scene scene;
    KeyPool* pool = nullptr;
    std::vector<int64_t> balances;  // the balance after each change
    const glm::vec3 from{540.0f, 300.0f, 0.0f};
    const glm::vec3 to{100.0f, 1800.0f, 0.0f};

    CoinFlight() {
        gw::SceneObject* root = scene.CreateObject("Canvas");
        // The canvas stays inactive until the coins, Mid and the pool component are in place, so
        // activation meets a finished hierarchy.
        root->SetActive(false);
        root->Add<gw::Canvas>();
        root->Add<gw::RectTransform>()->sizeDelta = gw::kReferenceCanvas;
        gw::SceneObject* poolObject = root->AddChild("coinPool");
        for (int i = 0; i < 20; ++i) {
            gw::SceneObject* coin = poolObject->AddChild("coin (" + std::to_string(i) + ")");
            coin->Add<gw::RectTransform>();
            coin->Add<gw::Image>();
            coin->Add<CoinTween>();
            coin->SetActive(false);
        }
        poolObject->AddChild("Mid")->SetLocalPosition({540.0f, 960.0f, 0.0f});
        pool = poolObject->Add<KeyPool>();
        root->SetActive(true);
        // Anything the binding itself reports is dropped by the clear, so a test starts with an
        // empty record.
        CoinManager::BindEvent([this] { balances.push_back(Balance()); });
        balances.clear();
    }
    static int64_t Balance() { return std::stoll(CoinManager::coin().ToString()); }
    // A record of n balances gives n - 1 shares, and a record of none or one gives an empty list.
    // The first entry serves as the base, so a test that wants the first landing too must push the
    // starting balance before the flight.
    std::vector<int64_t> LandingShares() const {
        std::vector<int64_t> shares;
        for (size_t i = 1; i < balances.size(); ++i)
            shares.push_back(balances[i] - balances[i - 1]);
        return shares;
    }
    int CoinsShown() const {
        int shown = 0;
        for (auto& c : pool->coins) shown += c->Object().ActiveSelf();
        return shown;
    }
};

TEST_F(CoinFlight, ThePoolHoldsItsCoinsInHierarchyOrder) {
    ASSERT_EQ(pool->coins.size(), 20u);
    EXPECT_EQ(KeyPool::Instance.Get(), pool);
    EXPECT_EQ(pool->coins[3]->Object().Name(), "coin (3)");
    EXPECT_EQ(pool->midTrans->Name(), "Mid");
}

struct ShareCase {
    int reward;
    int flyNum;
    int each;  // every landing but the last
    // The whole-number division leaves a rest, which the final landing takes: 45 over 20 coins is
    // 2 each, nineteen of them make 38, and the last pays 7.
    int last;
};

class Shares : public CoinFlight, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(Shares, EachLandingAddsItsShareAndTheLastTheRemainder) {
    const ShareCase c = GetParam();
    CoinManager::AddCoin(0);  // load first, so every recorded change is a landing
    balances.clear();
    // The base for the first difference; without it the list would be one share short.
    balances.push_back(Balance());
    pool->Show(from, to, c.reward, c.flyNum);
    Seconds(scene, 1.5);
    // A flight of one coin gives an empty list here and then just the remainder. For 7 over 20 it
    // holds nineteen zeros, so a landing that adds nothing must still raise the change event.
    std::vector<int64_t> expected(static_cast<size_t>(c.flyNum - 1), c.each);
    expected.push_back(c.last);
    EXPECT_EQ(LandingShares(), expected);
    EXPECT_EQ(Balance(), c.reward);
    EXPECT_EQ(LogCount("getcoin" + std::to_string(c.reward)), 1);
}

// The coins that fly share the reward, so a flight of fewer coins than the pool pays it whole.
INSTANTIATE_TEST_SUITE_P(Rewards, Shares,
                         ::testing::Values(ShareCase{500, 20, 25, 25}, ShareCase{45, 20, 2, 7},
                                           ShareCase{7, 20, 0, 7}, ShareCase{90, 20, 4, 14},
                                           ShareCase{45, 10, 4, 9}, ShareCase{30, 1, 0, 30}));

TEST_F(CoinFlight, TheBalanceRisesWhileTheCoinsLandAndTheLowestSiblingLandsLast) {
    std::vector<int> landedOrder;
    pool->Show(from, to, 200, 20);
    for (int frame = 0; frame < 90; ++frame) {
        scene.Step();
        // Coins that land in the same frame are noted by ascending index, so 19 at the front means
        // that no lower coin landed in its frame or before it. The exact comparison relies on the
        // timer holding 1.0 at the end of some frame.
        for (int i = 0; i < 20; ++i)
            if (pool->coins[static_cast<size_t>(i)]->timer == 1.0f &&
                std::find(landedOrder.begin(), landedOrder.end(), i) == landedOrder.end())
                landedOrder.push_back(i);
    }
    ASSERT_EQ(landedOrder.size(), 20u);
    EXPECT_EQ(landedOrder.front(), 19);
    EXPECT_EQ(landedOrder.back(), 0);
    EXPECT_EQ(Balance(), 200);
    EXPECT_GT(balances.size(), 10u);  // in steps, not at once
}

TEST_F(CoinFlight, LandedCoinsShrinkIntoTheIconFadeAndGoBackToThePool) {
    pool->Show(from, to, 20, 20);
    EXPECT_EQ(CoinsShown(), 20);
    // Coin 0 is the last to land, so it takes this long wait and the short one after it to catch
    // it partly shrunk and faded.
    Seconds(scene, 1.0);
    gw::SceneObject& first = pool->coins[0]->Object();
    Seconds(scene, 0.1);
    EXPECT_LT(first.LocalScale().x, 1.0f);
    EXPECT_LT(pool->coins[0]->image->color.a, 1.0f);
    Seconds(scene, 0.4);
    EXPECT_EQ(CoinsShown(), 0);
}

TEST_F(CoinFlight, ACoinNeverRestsOnTheIconItselfButOnItsCurve) {
    pool->Show(from, to, 20, 20);
    Seconds(scene, 0.3);
    CoinTween& c = *pool->coins[10];
    // The curve is checked with the coin's own points: 0 gives the start and 1 the icon. The
    // coin's position after the flight must still differ from the icon.
    glm::vec3 expected = CoinTween::GetBezierPos(0.0f, c.startPos, c.endPos, c.targetPos);
    EXPECT_EQ(expected, from);
    EXPECT_EQ(CoinTween::GetBezierPos(1.0f, c.startPos, c.endPos, c.targetPos), to);
    Seconds(scene, 1.0);
    EXPECT_NE(c.Object().Position(), to);
}

TEST_F(CoinFlight, ANewFlightPaysTheUnpaidSharesOfTheOneItReplaces) {
    pool->Show(from, to, 90, 20);
    Seconds(scene, 0.5);  // a few coins have landed
    const int64_t before = Balance();
    ASSERT_GT(before, 0);
    ASSERT_LT(before, 90);
    // The second Show settles the first flight before its own coins land: whatever had been paid,
    // the balance jumps to 90, and the 500 then comes on top.
    pool->Show(from, to, 500, 20);
    EXPECT_EQ(Balance(), 90);  // the rest of the first reward at once
    Seconds(scene, 1.5);
    EXPECT_EQ(Balance(), 590);
}

// The second flight takes coins 0 to 4 at 10 each. The first flight's 100 is settled at the
// replacement, so the late landings of the other fifteen must add nothing.
TEST_F(CoinFlight, CoinsOfAReplacedFlightThatKeepFlyingPayNothingMore) {
    pool->Show(from, to, 100, 20);
    Seconds(scene, 0.1);
    pool->Show(from, to, 50, 5);  // coins 5 to 19 go on with the first flight's landing
    EXPECT_EQ(Balance(), 100);
    Seconds(scene, 1.5);
    EXPECT_EQ(Balance(), 150);
    EXPECT_FALSE(pool->Flying());
}

TEST_F(CoinFlight, CoinsPaidBesideTheRewardLandWithItOnce) {
    pool->Show(from, to, 90, 20);
    pool->CarryBeside(1039);  // 51 a landing, the last 70 with the remainder
    EXPECT_EQ(pool->UnpaidCoins(), 90 + 1039);
    Seconds(scene, 1.5);
    EXPECT_EQ(Balance(), 90 + 1039);
    const std::vector<int64_t> shares = LandingShares();
    ASSERT_EQ(shares.size(), 19u);  // the first landing's balance is the first one seen
    EXPECT_EQ(shares.front(), 4 + 51);
    // The reward's last landing is its share 4 plus the rest 10, and the side amount's is its
    // share 51 plus the rest 19. Nineteen landings of 55 and one of 84 make 1129.
    EXPECT_EQ(shares.back(), 4 + 10 + 51 + 19);
    // A new flight neither carries them on nor pays them again.
    pool->Show(from, to, 10, 20);
    Seconds(scene, 1.5);
    EXPECT_EQ(Balance(), 90 + 1039 + 10);

    // Replaced in the air, the flight pays what it still carries at once.
    pool->Show(from, to, 100, 20);
    pool->CarryBeside(400);
    Seconds(scene, 0.5);
    // A reward of 0 still replaces the flight, so the 100 and the 400 are settled and nothing new
    // is added.
    pool->Show(from, to, 0, 20);
    EXPECT_EQ(Balance(), 90 + 1039 + 10 + 100 + 400);
}

TEST_F(CoinFlight, TwoFlightsInOneFramePayBoth) {
    pool->Show(from, to, 60, 20);
    pool->Show(from, to, 120, 20);
    Seconds(scene, 1.5);
    EXPECT_EQ(Balance(), 180);
}

TEST_F(CoinFlight, ACompletionRunsOnceWhenTheLastCoinLandsOrItsFlightIsReplaced) {
    int done = 0;
    pool->Show(from, to, 40, 20, [&] { ++done; });
    Seconds(scene, 1.5);
    EXPECT_EQ(done, 1);
    int replaced = 0;
    pool->Show(from, to, 40, 20, [&] { ++replaced; });
    // The replacement itself runs the callback, and the flight that follows must not run it again.
    // Three rewards of 40 make the 120.
    pool->Show(from, to, 40, 20);
    Seconds(scene, 1.5);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(Balance(), 120);
}

TEST_F(CoinFlight, AFrozenGameFreezesTheCoins) {
    pool->Show(from, to, 500, 20);
    Seconds(scene, 0.2);
    const int64_t paid = Balance();
    scene.time.timeScale = 0.0f;
    // One frame at scale 0 passes before the position is taken; then twice the time other tests
    // give a whole flight must change nothing.
    scene.Step();
    const glm::vec3 at = pool->coins[0]->Object().Position();
    Seconds(scene, 3.0);
    EXPECT_EQ(Balance(), paid);
    EXPECT_EQ(pool->coins[0]->Object().Position(), at);
    scene.time.timeScale = 1.0f;
    Seconds(scene, 1.5);
    EXPECT_EQ(Balance(), 500);
}

TEST_F(CoinFlight, OutOfRangeCoinCounts) {
    pool->Show(from, to, 30, 0);  // nothing flies, nothing is paid
    Seconds(scene, 1.5);
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(CoinsShown(), 0);
    pool->Show(from, to, 30, 50);  // as many as the pool has
    EXPECT_EQ(CoinsShown(), 20);
    // With fifty cut to twenty, 30 is paid as 1 a landing and 11 at the last.
    Seconds(scene, 1.5);
    EXPECT_EQ(Balance(), 30);
}

// Built without the fixture so that the scene can end inside the test, before the store is read.
// This pool has no canvas and no Mid child, and Show must cope with that.
TEST(CoinFlightPool, APoolDestroyedMidFlightPaysNoMoreAndBreaksNothing) {
    const gw::OwnSession session;
    gw::MemoryPrefStore prefs;
    gw::SetPrefs(&prefs);
    gw::SetLogQuiet(true);
    {
        gw::Scene scene;
        gw::SceneObject* poolObject = scene.CreateObject("coinPool");
        poolObject->SetActive(false);
        for (int i = 0; i < 20; ++i) {
            gw::SceneObject* coin = poolObject->AddChild("coin");
            coin->Add<gw::Image>();
            coin->Add<CoinTween>();
            coin->SetActive(false);
        }
        auto* pool = poolObject->Add<KeyPool>();
        poolObject->SetActive(true);
        pool->Show({0, 0, 0}, {10, 10, 0}, 100, 20);
        PiecesTest::Seconds(scene, 0.5);
        poolObject->Destroy();
        PiecesTest::Seconds(scene, 1.5);
        EXPECT_FALSE(KeyPool::Instance);
    }
    // Less than 100 shows that destroying a pool does not settle its flight as replacing the
    // flight does. The default covers a store without the key.
    EXPECT_LT(std::stoi(prefs.GetString("coinKey", "0")), 100);
    // The store is a local of this test, so the global pointer is unset before it goes out of
    // scope.
    gw::SetPrefs(nullptr);
    gw::SetLogQuiet(false);
}

}  // namespace
}  // namespace pieces
