/*
 * Checks when ad bridges grant a reward and how far apart they let ads come, for one that
 * completes at once, one that does nothing and one that shows cards on a scene. Two kinds of time
 * are at work: the interval between ads is read from a clock the tests move by hand, while a
 * card's countdown advances with the steps of the scene. Stepping the scene therefore leaves the
 * interval where it was.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/services/HouseAds.h"
#include "engine/platform/InstantAds.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace gw {
namespace {

// A real-time clock the test moves by hand.
struct FakeTime {
    double now = 1000.0;
    // The returned function keeps a pointer to this object, so the FakeTime must outlive the
    // bridge and stay in place.
    PacedAdsBridge::RealTime Source() {
        return [this] { return now; };
    }
};

struct PacingCase {
    const char* name;
    bool rewardedFirst;  // the interval starts with a rewarded video instead of an interstitial
    double after;        // seconds later
    bool shown;
    // GoogleTest finds this by argument lookup and prints the case's name in a failure instead of
    // its raw bytes.
    friend void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.name; }
};

class InterstitialPacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(InterstitialPacing, ComesNoSoonerThanFiftySecondsAfterTheLastAd) {
    const PacingCase& c = GetParam();
    FakeTime time;
    InstantAds ads(time.Source());
    // A rewarded video starts the same interval as an interstitial, so both beginnings are tried.
    if (c.rewardedFirst)
        ads.ShowRewardedVideo([](const std::string&) {});
    else
        ASSERT_TRUE(ads.ShowInterstitial());
    time.now += c.after;
    EXPECT_EQ(ads.ShowInterstitial(), c.shown);
}

// The limit itself is allowed: 49 seconds is refused, 50 is enough.
INSTANTIATE_TEST_SUITE_P(
    Bridge, InterstitialPacing,
    ::testing::Values(PacingCase{"At49sAfterAnInterstitial", false, 49.0, false},
                      PacingCase{"At50sAfterAnInterstitial", false, 50.0, true},
                      PacingCase{"At51sAfterAnInterstitial", false, 51.0, true},
                      PacingCase{"At49sAfterARewardedVideo", true, 49.0, false},
                      PacingCase{"At51sAfterARewardedVideo", true, 51.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InterstitialPacing, ARefusedRequestDoesNotRestartTheInterval) {
    FakeTime time;
    InstantAds ads(time.Source());
    EXPECT_TRUE(ads.ShowInterstitial());  // the first one of a run
    time.now += 30;
    EXPECT_FALSE(ads.ShowInterstitial());
    // This makes 51 seconds since the ad that was shown but only 21 since the refused request, so
    // success proves that the refusal did not count.
    time.now += 21;
    EXPECT_TRUE(ads.ShowInterstitial());
}

TEST(InstantAds, GrantsWithinTheCallAndOnlyOnce) {
    InstantAds ads;
    std::vector<std::string> messages;
    ads.ShowRewardedVideo([&](const std::string& m) { messages.push_back(m); });
    EXPECT_EQ(messages, std::vector<std::string>{"rewarded"});
    EXPECT_FALSE(ads.HasPendingReward());
}

// The inner request comes while the outer completion is still running. The exception thrown there
// must stay inside the bridge, as it would otherwise leave the outer call and fail the test.
TEST(InstantAds, ACompletionMayAskForTheNextVideoAndMayThrow) {
    InstantAds ads;
    int runs = 0;
    SetLogQuiet(true);
    ads.ShowRewardedVideo([&](const std::string&) {
        ++runs;
        ads.ShowRewardedVideo([&](const std::string&) {
            ++runs;
            throw std::runtime_error("faulty reward handler");
        });
    });
    SetLogQuiet(false);
    EXPECT_EQ(runs, 2);
}

TEST(NoAds, NeverGrantsNorShows) {
    NoAds ads;
    bool granted = false;
    ads.ShowRewardedVideo([&](const std::string&) { granted = true; });
    EXPECT_FALSE(granted);
    EXPECT_FALSE(ads.HasPendingReward());
    EXPECT_FALSE(ads.ShowInterstitial());
}

// House ads run on a real scene, stepped frame by frame.
class HouseAdsTest : public ::testing::Test {
protected:
    HouseAdsTest() : ads_(time_.Source()) {
        ads_.AttachTo(scene_);
        SetLogQuiet(true);
    }
    // The quiet setting outlives the fixture, so it is put back for the tests that follow.
    ~HouseAdsTest() override { SetLogQuiet(false); }
    void Seconds(double s) {
        // Sixty steps make a second. Adding 0.5 rounds to the nearest step, so a product a hair
        // under a whole number does not lose one: 0.5 s gives 30 steps.
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) scene_.Step();
    }
    void ClickClose() {
        SceneObject* close = scene_.Find(HouseAdCard::kCloseButtonName);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_NE(close, nullptr);
        close->Get<Button>()->Click();
        scene_.Step();
    }
    // Members are built in this order and destroyed in reverse: the clock exists before the bridge
    // that reads it, and the bridge goes before the scene it is attached to.
    FakeTime time_;
    Scene scene_;
    HouseAds ads_;
};

TEST_F(HouseAdsTest, GrantsTheRewardWhenTheCountdownRunsOut) {
    std::vector<std::string> messages;
    ads_.ShowRewardedVideo([&](const std::string& m) { messages.push_back(m); });
    ASSERT_NE(scene_.Find(HouseAdCard::kObjectName), nullptr);
    // The countdown is checked half a second before its end and again half a second after it.
    Seconds(HouseAds::kRewardedSeconds - 0.5);
    EXPECT_TRUE(messages.empty());
    Seconds(1.0);
    EXPECT_EQ(messages, std::vector<std::string>{"rewarded"});
    EXPECT_EQ(scene_.Find(HouseAdCard::kObjectName), nullptr);
}

TEST_F(HouseAdsTest, ClosingBeforeTheEndGrantsNothing) {
    bool granted = false;
    ads_.ShowRewardedVideo([&](const std::string&) { granted = true; });
    Seconds(2.0);
    ClickClose();
    // Waiting a full countdown after closing would reveal a reward that still arrived late.
    Seconds(HouseAds::kRewardedSeconds);
    EXPECT_FALSE(granted);
    EXPECT_EQ(scene_.Find(HouseAdCard::kObjectName), nullptr);
    EXPECT_FALSE(ads_.HasPendingReward());
}

TEST_F(HouseAdsTest, TheLatestCallersCompletionWinsAndRunsOnce) {
    int first = 0, second = 0;
    ads_.ShowRewardedVideo([&](const std::string&) { ++first; });
    Seconds(1.0);
    // The second request comes during the first countdown and replaces its completion, which is
    // then never called.
    ads_.ShowRewardedVideo([&](const std::string&) { ++second; });
    Seconds(HouseAds::kRewardedSeconds + 1.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(HouseAdsTest, ARunningCountdownIgnoresAPausedGame) {
    bool granted = false;
    // With a time scale of 0 scaled time stands still, so the countdown has to go by unscaled
    // time.
    scene_.time.timeScale = 0.0f;
    ads_.ShowRewardedVideo([&](const std::string&) { granted = true; });
    Seconds(HouseAds::kRewardedSeconds + 0.5);
    EXPECT_TRUE(granted);
}

TEST_F(HouseAdsTest, InterstitialShowsACardThatClosesByItself) {
    EXPECT_TRUE(ads_.ShowInterstitial());
    EXPECT_NE(scene_.Find(HouseAdCard::kObjectName), nullptr);
    Seconds(HouseAds::kInterstitialSeconds + 0.5);
    EXPECT_EQ(scene_.Find(HouseAdCard::kObjectName), nullptr);
    // The steps closed the card but did not move time_, so for the pacing no time has passed since
    // it was shown.
    EXPECT_FALSE(ads_.ShowInterstitial());  // paced
}

TEST(HouseAds, WithoutASceneNoRewardIsGranted) {
    HouseAds ads;
    bool granted = false;
    SetLogQuiet(true);
    ads.ShowRewardedVideo([&](const std::string&) { granted = true; });
    EXPECT_FALSE(ads.ShowInterstitial());
    SetLogQuiet(false);
    EXPECT_FALSE(granted);
}

TEST(HouseAds, ASceneThatEndsTakesItsCardAlong) {
    bool granted = false;
    HouseAds ads;
    {
        // The scene ends before the bridge does. The bridge must notice this, since the next
        // request would otherwise use a scene that no longer exists.
        Scene scene;
        ads.AttachTo(scene);
        ads.ShowRewardedVideo([&](const std::string&) { granted = true; });
    }
    SetLogQuiet(true);
    ads.ShowRewardedVideo([&](const std::string&) { granted = true; });  // no scene any more
    SetLogQuiet(false);
    EXPECT_FALSE(granted);
}

}  // namespace
}  // namespace gw
