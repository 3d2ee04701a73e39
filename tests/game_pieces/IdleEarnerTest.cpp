#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DataManager.h"
#include "game/economy/IdleDemoEarner.h"
#include "game/economy/IdleDemoEarnersManager.h"
#include "game/economy/TownDecorations.h"
#include "game/economy/UpgradeRecords.h"
#include "tests/game_pieces/PiecesFixture.h"

namespace pieces {
namespace {

struct Earners : PiecesTest {
    gw::Scene scene;
    std::vector<IdleDemoEarner*> earners;
    std::vector<gw::Text*> popups;

    // The upgrade records, a camera and `placed` earners under one manager.
    void Build(int placed = 7) {
        gw::SceneObject* root = scene.CreateObject("Game");
        // The tree is built switched off and turned on at the end, so that it comes alive with
        // every popup assigned and the manager in place.
        root->SetActive(false);
        root->AddChild("DataManager")->Add<DataManager>();
        gw::SceneObject* eye = root->AddChild("Main Camera");
        eye->SetTag("MainCamera");
        eye->SetLocalPosition({0.0f, 1.0f, -6.0f});
        eye->Add<gw::Camera>();
        gw::SceneObject* group = root->AddChild("IdleEarners");
        for (int i = 0; i < placed; ++i) {
            gw::SceneObject* o = group->AddChild("earner" + std::to_string(i));
            o->SetActive(false);
            earners.push_back(o->Add<IdleDemoEarner>());
            gw::SceneObject* p = root->AddChild("popup" + std::to_string(i));
            popups.push_back(p->Add<gw::Text>());
            p->SetActive(false);
            earners.back()->popup = popups.back();
        }
        group->Add<IdleDemoEarnersManager>();
        root->SetActive(true);
    }
    // Counts each object's own active flag, which the parents' state does not alter.
    int ShownEarners() const {
        int n = 0;
        for (auto* e : earners) n += e->Object().ActiveSelf() ? 1 : 0;
        return n;
    }
    // Good for balances within 64 bits; stoll throws beyond that.
    static long long Balance() { return std::stoll(CoinManager::coin().ToString()); }
    // Frames until the balance first changes (at most `limit`).
    int FramesToPayment(int limit = 2000) {
        // Any change of the balance counts as a payment. The result counts from 1, and -1 means
        // that none came within the limit.
        const long long start = Balance();
        for (int frame = 1; frame <= limit; ++frame) {
            scene.Step();
            if (Balance() != start) return frame;
        }
        return -1;
    }
};

TEST_F(Earners, ACycleLastsTenOverRootThreeTimesTheSpeed) {
    Build();
    scene.Step();  // the scene starts; the first earner shows at size 0
    // Speed 1: 10 / sqrt(3) s = 346.4 frames, so the 347th frame pays 100.
    EXPECT_EQ(FramesToPayment(), 347);
    EXPECT_EQ(Balance(), 100);
    // The new cycle starts from zero without the 0.6 frame left over from the first; carried over,
    // it would make the second payment fall due after 346 frames.
    EXPECT_EQ(FramesToPayment(), 347);
    EXPECT_EQ(Balance(), 200);
    EXPECT_EQ(earners[0]->Object().LocalScale(), glm::vec3(0.0f));

    // Speed 15.5 (level 30): 0.3725 s, the 23rd frame; PriceData level 10 pays 550.
    DataManager::GetData<SpeedData>()->level = 30;
    DataManager::GetData<PriceData>()->level = 10;
    EXPECT_EQ(FramesToPayment(), 23);
    // 200 from the first two cycles plus 550.
    EXPECT_EQ(Balance(), 750);
    EXPECT_EQ(FramesToPayment(), 23);
}

// Earners shown together start a part of a cycle apart: each pays in a frame of its own, at
// the slowest and at the fastest growth.
TEST_F(Earners, StaggeredStartsPayInFramesOfTheirOwn) {
    Build();
    for (size_t i = 0; i < earners.size(); ++i)
        earners[i]->startPhase = static_cast<float>(i) / static_cast<float>(earners.size());
    DataManager::GetData<EarningObjectData>()->level = 6;  // all seven shown from the start
    for (int speedLevel : {1, 30}) {
        SCOPED_TRACE("speed level " + std::to_string(speedLevel));
        DataManager::GetData<SpeedData>()->level = speedLevel;
        const int cycles = speedLevel == 1 ? 347 * 2 : 23 * 2;
        int payingFrames = 0;
        for (int frame = 0; frame < cycles; ++frame) {
            const long long before = Balance();
            scene.Step();
            const long long paid = Balance() - before;
            EXPECT_TRUE(paid == 0 || paid == 100) << "several earners paid in frame " << frame;
            payingFrames += paid > 0 ? 1 : 0;
        }
        EXPECT_GE(payingFrames, 13);  // each of the seven, twice (the last perhaps just after)
    }
}

TEST_F(Earners, DecorationsPayTheirShareBesideEachPayment) {
    // The fountain and the flower beds: +4% earner pay.
    prefs.SetInt(TownDecorations::decorationsKey, 0b101);
    Build();
    std::vector<long long> seen;
    CoinManager::BindEvent([&] { seen.push_back(Balance()); });
    seen.clear();
    scene.Step();
    EXPECT_EQ(FramesToPayment(), 347);
    // The payment itself, as ever, then its 4 beside it.
    EXPECT_EQ(seen, (std::vector<long long>{100, 104}));
    EXPECT_EQ(popups[0]->text, "+104");
}

TEST_F(Earners, NoGameTimeNoGrowth) {
    Build();
    scene.Step();
    Steps(scene, 100);
    const glm::vec3 size = earners[0]->Object().LocalScale();
    // 2000 frames would be more than five full cycles if growth ignored the time scale. Afterwards
    // 247 frames remain, because 100 of the 347 ran before the stop.
    scene.time.timeScale = 0.0f;
    Steps(scene, 2000);
    EXPECT_EQ(earners[0]->Object().LocalScale(), size);
    EXPECT_EQ(Balance(), 0);
    scene.time.timeScale = 1.0f;
    EXPECT_EQ(FramesToPayment(), 247);
}

TEST_F(Earners, TheEarnersShownFollowTheEarnerUpgrade) {
    Build();
    scene.Step();
    EXPECT_EQ(ShownEarners(), 1);  // level 0: earner 0 alone
    EXPECT_TRUE(earners[0]->Object().ActiveSelf());
    CoinManager::AddCoin(13160);
    ASSERT_TRUE(DataManager::GetData<EarningObjectData>()->LevelUp());
    EXPECT_EQ(ShownEarners(), 2);  // shown as the purchase pays
    DataManager::GetData<EarningObjectData>()->level = 6;
    // Writing the level directly tells nobody; adding zero coins leaves the balance alone but
    // calls the listeners, and that updates which earners are shown. Level 6 allows seven, one
    // more than the level.
    CoinManager::AddCoin(0);
    EXPECT_EQ(ShownEarners(), 7);
}

TEST_F(Earners, FewerPlacedThanAllowedAreAllShown) {
    Build(3);
    // Level 6 allows seven earners while only three exist, so the count must stop at those placed.
    DataManager::GetData<EarningObjectData>()->level = 6;
    scene.Step();
    EXPECT_EQ(ShownEarners(), 3);
}

TEST_F(Earners, AHiddenEarnerKeepsItsSizeAndResumes) {
    Build();
    // Set before the first step so that earner 1 is shown and growing from the start.
    DataManager::GetData<EarningObjectData>()->level = 1;
    scene.Step();
    Steps(scene, 200);
    const glm::vec3 size = earners[1]->Object().LocalScale();
    DataManager::GetData<EarningObjectData>()->level = 0;
    CoinManager::AddCoin(0);
    ASSERT_FALSE(earners[1]->Object().ActiveSelf());
    Steps(scene, 100);
    EXPECT_EQ(earners[1]->Object().LocalScale(), size);
}

TEST_F(Earners, APaymentShowsItsAmountRisingAndFading) {
    Build();
    scene.Step();
    ASSERT_EQ(FramesToPayment(), 347);
    gw::Text* popup = popups[0];
    ASSERT_TRUE(popup->Object().ActiveSelf());
    EXPECT_EQ(popup->text, "+100");
    const float startY = popup->Object().LocalPosition().y;
    // After 40 frames the popup is still on its way up and partly faded; 20 frames later it must
    // be hidden again.
    Steps(scene, 40);
    EXPECT_GT(popup->Object().LocalPosition().y, startY);
    EXPECT_LT(popup->color.a, 1.0f);
    Steps(scene, 20);
    EXPECT_FALSE(popup->Object().ActiveSelf());
}

// The popup stands where the camera that draws this frame sees the earner: another camera
// taking over moves it, and a camera gone hides it.
struct EarnerPopups : Earners {
    // A popup one frame into its rise, then the camera changed as `change` says; where the
    // popup stood before, or NaN when the popup did not show.
    float ChangeCameraDuringPopup(bool destroy) {
        Build();
        scene.Step();
        if (FramesToPayment() <= 0 || !popups[0]->Object().ActiveSelf()) return NAN;
        scene.Step();
        const float x = popups[0]->Object().LocalPosition().x;
        gw::SceneObject* eye = scene.FindWithTag("MainCamera");
        if (!eye) return NAN;
        if (destroy) {
            eye->Destroy();
        } else {
            eye->SetActive(false);
            gw::SceneObject* other = scene.CreateObject("Other Camera");
            other->SetTag("MainCamera");
            other->SetLocalPosition({3.0f, 1.0f, -6.0f});
            other->Add<gw::Camera>();
        }
        scene.Step();
        scene.Step();
        return x;
    }
};

TEST_F(EarnerPopups, FollowAnotherCameraThatTakesOver) {
    const float before = ChangeCameraDuringPopup(false);
    ASSERT_FALSE(std::isnan(before));
    ASSERT_TRUE(popups[0]->Object().ActiveSelf());
    EXPECT_LT(popups[0]->Object().LocalPosition().x, before - 10.0f);
}

TEST_F(EarnerPopups, HideWhenTheCameraIsGone) {
    ASSERT_FALSE(std::isnan(ChangeCameraDuringPopup(true)));
    EXPECT_FALSE(popups[0]->Object().ActiveSelf());
}

}  // namespace
}  // namespace pieces
