// Stored values out of range, the developer keys, and input at any moment: the game
// starts, never lets an exception out of a handler, and never keeps two level scenes.
#include <gtest/gtest.h>

#include <random>

#include "engine/ui/RectTransform.h"
#include "game/Constants.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

using Robustness = GameTest;

// A level outside the list is pulled to its nearer end, and the corrected number is written back
// to the store. For the first-run flag any value but 0 counts as set: 7 shows the tips as well.
TEST_F(Robustness, StoredValuesOutOfRangeAreClampedOrReadAsTheGameDoes) {
    struct Case {
        const char* key;
        int value;
        int level;  // the level shown at launch
        bool tipsShown;
    };
    // A marker, resolved only after Start(), because the length of the list is read from the
    // running game.
    const int last = -1;  // the last level of the list, however long it is
    for (Case c : {Case{"savedLevelNum", -5, 1, true}, Case{"savedLevelNum", 999, last, true},
                   Case{"isFirst", 7, 1, true}, Case{"isFirst", 0, 1, false}}) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value));
        prefs = gw::MemoryPrefStore();
        prefs.SetInt(c.key, c.value);
        Start();
        const int level = c.level == last ? LevelManager::levelTotalNum : c.level;
        EXPECT_EQ(LevelManager::curLevelNum, level);
        EXPECT_EQ(prefs.GetInt(Constants::savedLevelNum), level);
        EXPECT_EQ(Find("tips")->ActiveSelf(), c.tipsShown);
        EXPECT_EQ(Exceptions(), 0);
        scene.reset();
        NewSession();
    }
}

// The text that cannot be read is moved to a key of its own, so a balance restarted at zero does
// not destroy what was stored.
TEST_F(Robustness, AnUnreadableCoinTextStartsAtZeroAndIsKept) {
    prefs.SetString("coinKey", "12abc");
    Start();
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(0));
    EXPECT_EQ(prefs.GetString(CoinManager::brokenCoinKey), "12abc");
    EXPECT_EQ(Exceptions(), 0);
}

// Eight right verdicts pass the level, but the stored 99 is higher than the stars earned and must
// not be lowered.
TEST_F(Robustness, BestStarsAboveThreeStayAsStored) {
    prefs.SetInt("bestStar1", 99);
    Start();
    PlayLevel(std::vector<bool>(8, true));
    EXPECT_EQ(prefs.GetInt("bestStar1"), 99);
    EXPECT_TRUE(Shown("gamePassPanel"));
}

TEST_F(Robustness, DeveloperKeys) {
    // Set before Start(); without this flag the same F key adds no coins, as the next test checks.
    GameManager::developerKeys = true;
    Start();
    Key(gw::Key::F);
    Frames(10);
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(1000));
    StartLevel();
    Verdict(true);
    // Kept only to be compared as an address: the G key must replace the level's scene, not just
    // reset it.
    gw::SceneObject* before = LevelScene();
    Key(gw::Key::G);
    EXPECT_EQ(LogCount("=============解锁成功============="), 1);
    EXPECT_EQ(prefs.GetInt(Constants::bestLevelNum), LevelManager::levelTotalNum);
    EXPECT_NE(LevelScene(), before);  // restarted
    Seconds(0.85);
    ASSERT_TRUE(Click("okBtn"));
    for (int i = 0; i < 8; ++i) Verdict(true);
    Seconds(1.0);
    before = LevelScene();
    Key(gw::Key::G);  // the level has ended: no restart
    EXPECT_EQ(LevelScene(), before);
}

TEST_F(Robustness, DeveloperKeysAreOffUnlessAsked) {
    Start();
    Key(gw::Key::F);
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(0));
}

// Presses on whatever is shown, swipes and waits, in random order and at random moments.
TEST_F(Robustness, NoInputSequenceBreaksTheGame) {
    const char* buttons[] = {
        "playBtn",         "okBtn",          "restartBtn", "playHomeBtn",      "nextBtn",
        "claimx2Btn",      "idBtn",          "boardBtn",   "settingBtn",       "levelBtn",
        "levelBackBtn",    "danceBtn",       "bribeBtn",   "danceNoThanksBtn", "bribeNoThanksBtn",
        "upgradeEntryBtn", "upgradeBackBtn", "rateBtn",    "VibratorBtn"};
    // Fixed seeds replay the same sequence on every run, and the trace names the one that failed.
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        Start();
        LengthenLevelList(3);
        // Seeds 2 and 4 grant an ad as soon as it is asked for; with 1 and 3 it stays pending
        // until case 4, so other input can arrive in between.
        ads.grantAtOnce = seed % 2 == 0;
        for (int step = 0; step < 1500; ++step) {
            // Two of the five outcomes press a button, so presses come about twice as often as
            // swipes, waits or ad grants.
            switch (rng() % 5) {
                case 0:
                case 1:
                    // The result is ignored on purpose: a press on a button that is hidden or
                    // covered is part of the test.
                    Click(buttons[rng() % std::size(buttons)]);
                    break;
                case 2:
                    Swipe(rng() % 2 == 0);
                    break;
                case 3:
                    // Waits of 0 to 89 frames let the next input land in the middle of an
                    // animation as well as after it.
                    Frames(static_cast<int>(rng() % 90));
                    break;
                case 4:
                    if (!ads.grantAtOnce) ads.Grant();
                    Frames(1);
                    break;
            }
            // Checked after each step, so a failure stops at the input that caused it; zero scenes
            // is allowed too.
            ASSERT_LE(LevelScenes(), 1);
            ASSERT_EQ(Exceptions(), 0) << Log().back();
        }
        scene.reset();
        NewSession();
    }
}

}  // namespace
}  // namespace flow
