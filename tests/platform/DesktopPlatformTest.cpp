/*
 * Runs the desktop platform headless in a temporary folder and checks the services it puts behind
 * Prefs(), LocalClock(), Links() and Ads(), then the command that prints saved prefs. The platform
 * tests build their config with Headless() and need Start() to return 0 before they use those
 * services. Where time matters, a GameRun steps frames and the platform's clock moves with them.
 * The store file outlives the platform, so its content can be checked by opening it again.
 */
#include "engine/platform/sdl/DesktopPlatform.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "app/Runs.h"
#include "engine/core/Log.h"
#include "engine/platform/AdsBridge.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Links.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/SqlitePrefStore.h"
#include "engine/scene/Scene.h"
#include "game/services/HouseAds.h"
#include "tests/platform/TempDir.h"

namespace gw {
namespace {

// Without `now` the start time stays empty; a given text goes through DateTime::Parse first.
PlatformConfig Headless(const std::string& dataDir, const char* now = nullptr,
                        AdsMode ads = AdsMode::Instant) {
    return PlatformConfig{true, dataDir, now ? DateTime::Parse(now) : std::nullopt, ads,
                          MakeHouseAds};
}

// A platform made in a test body is destroyed before this fixture, so lines it logs while closing
// are still captured and kept off the output.
class QuietLog : public ::testing::Test {
protected:
    QuietLog() {
        SetLogCapture(true);
        SetLogQuiet(true);
    }
    ~QuietLog() override {
        SetLogQuiet(false);
        SetLogCapture(false);
    }
    test::TempDir dir_;
};

using DesktopPlatformTest = QuietLog;

TEST_F(DesktopPlatformTest, HeadlessRunSavesInTheDataFolderAndStepsItsClock) {
    const std::string data = dir_.File("deep/data");
    {
        // One second before the new year, so a single second has to carry through every field up
        // to the year.
        DesktopPlatform platform(Headless(data, "2026-12-31 23:59:59"));
        ASSERT_EQ(platform.Start(), 0);
        Prefs().SetInt("savedLevelNum", 6);
        EXPECT_EQ(LocalClock().Now().ToString(), "2026-12-31 23:59:59");

        Scene scene;
        GameRun run(scene, &platform);
        // 60 steps move the clock by one second, so a step is 1/60 s.
        run.Step(60);
        EXPECT_EQ(LocalClock().Now().ToString(), "2027-01-01 00:00:00");

        // Drops the lines logged so far, so the comparison below sees just the one from Open.
        TakeCapturedLog();
        EXPECT_TRUE(Links().Open("https://play.google.com/store/apps/details?id=x"));
        EXPECT_EQ(TakeCapturedLog(),
                  std::vector<std::string>{"open https://play.google.com/store/apps/details?id=x"});
        bool granted = false;
        Ads().ShowRewardedVideo([&](const std::string&) { granted = true; });
        EXPECT_TRUE(granted);  // instant by default headless
        // Pacing follows the steps, not the machine's clock.
        EXPECT_FALSE(Ads().ShowInterstitial());
        // 3000 steps are 50 s: the interstitial refused 1 s into the run is allowed at 51 s.
        run.Step(50 * 60);
        EXPECT_TRUE(Ads().ShowInterstitial());
    }
    EXPECT_EQ(Prefs().GetInt("savedLevelNum", 1), 1);  // the slots are emptied again
    auto reopened = SqlitePrefStore::Open(data + "/" + SqlitePrefStore::kFileName);
    EXPECT_EQ(reopened.store->GetInt("savedLevelNum"), 6);
}

TEST_F(DesktopPlatformTest, ASecondCopyOnTheSameFolderStopsWithOne) {
    DesktopPlatform first(Headless(dir_.File("data")));
    ASSERT_EQ(first.Start(), 0);
    TakeCapturedLog();
    DesktopPlatform second(Headless(dir_.File("data")));
    EXPECT_EQ(second.Start(), 1);
    auto lines = TakeCapturedLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("another copy of the game is running"), std::string::npos);
}

TEST_F(DesktopPlatformTest, HouseAdsShowInTheAttachedScene) {
    DesktopPlatform platform(Headless(dir_.File("data"), "2026-01-01 00:00:00", AdsMode::House));
    ASSERT_EQ(platform.Start(), 0);
    Scene scene;
    GameRun run(scene, &platform);
    // A second attachment that counted would step the clock twice per frame: the 360 frames below
    // would then end at 00:00:12, not 00:00:06.
    platform.AttachScene(scene);  // once is enough
    bool granted = false;
    Ads().ShowRewardedVideo([&](const std::string&) { granted = true; });
    EXPECT_NE(scene.Find("houseAd"), nullptr);
    run.Step(6 * 60);
    EXPECT_TRUE(granted);
    EXPECT_EQ(LocalClock().Now().ToString(), "2026-01-01 00:00:06");  // stepped once per frame
}

TEST_F(DesktopPlatformTest, AdsOffNeverGrant) {
    DesktopPlatform platform(Headless(dir_.File("data"), nullptr, AdsMode::Off));
    ASSERT_EQ(platform.Start(), 0);
    bool granted = false;
    Ads().ShowRewardedVideo([&](const std::string&) { granted = true; });
    EXPECT_FALSE(granted);
}

using PrefsCommandTest = QuietLog;

TEST_F(PrefsCommandTest, PrintsEveryKeySortedAsKeyEqualsValue) {
    {
        auto store = SqlitePrefStore::Open(dir_.File(SqlitePrefStore::kFileName)).store;
        store->SetString("coinKey", "1500");
        store->SetInt("bestStar1", 3);
        store->SetInt("Day0", 1);
    }
    Options options;
    options.dataDir = dir_.Path().string();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunPrefsCommand(options), 0);
    // Keys sort by byte value, so the capital D (68) comes before b (98).
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Day0=1\nbestStar1=3\ncoinKey=1500\n");

    // A folder that does not exist counts as no prefs: success, no output, and asking must not
    // create it.
    options.dataDir = dir_.File("never-played");
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunPrefsCommand(options), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(std::filesystem::exists(options.dataDir));
}

}  // namespace
}  // namespace gw
