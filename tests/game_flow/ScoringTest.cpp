// Verdicts into the bar, praise and stars; the pass panel's stars and coins; the doubled
// reward; the interstitial after a pass.
#include <gtest/gtest.h>

#include "game/Constants.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

using Scoring = GameTest;

// A slot with no star object counts as dark, so the tests need no null check of their own. It
// reads the star's own switch, so a hidden parent panel makes no difference.
bool StarShown(const UIManager::Object& star) {
    return star && star->ActiveSelf();
}

// The fill is (point + 1) / total, so point 2 of 8 gives 3 / 8 = 0.375. The band follows that
// fraction and not the number of visitors: one right of eight (0.125) lights nothing, while one
// right of three (0.333) already lights the first star. A jump straight to a high band leaves the
// lower stars dark.
TEST_F(Scoring, TheBarLightsOnlyTheBandItIsIn) {
    Start();
    struct Case {
        int point, total;
        float fill;
        int lit;  // the star the bar's band lights, -1 for none
    };
    for (Case c :
         {Case{0, 8, 0.125f, -1}, Case{2, 8, 0.375f, 0}, Case{5, 8, 0.75f, 1}, Case{7, 8, 1.0f, 2},
          Case{0, 3, 1.0f / 3.0f, 0}, Case{0, 2, 0.5f, 0}, Case{1, 2, 1.0f, 2}}) {
        SCOPED_TRACE(std::to_string(c.point + 1) + " of " + std::to_string(c.total));
        // Cases share one session, so each has to begin with the last one's star and effect put
        // out.
        Ui().ResetLevelData();
        EXPECT_EQ(Ui().GetPoint(c.point, c.total), c.point + 1);
        EXPECT_FLOAT_EQ(Ui().fillImage->fillAmount, c.fill);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(StarShown(Ui().stars[i]), i == c.lit) << "star " << i;
            EXPECT_EQ(StarShown(Ui().starParticles[i]), i == c.lit) << "effect " << i;
        }
    }
}

// LosePoint is handed the three points already won and must give them back unchanged, leaving star
// 0 lit and still the current one.
TEST_F(Scoring, AWrongVerdictNeverTakesALitStar) {
    Start();
    Ui().GetPoint(2, 8);  // 0.375: the first star
    EXPECT_EQ(Ui().LosePoint(3, 8), 3);
    EXPECT_TRUE(StarShown(Ui().stars[0]));
    EXPECT_EQ(Ui().correctIndex, 0);
    EXPECT_EQ(Ui().rewardText->text, "Oh no!");
}

// The praise climbs one word for each right verdict in a row and stays at "Perfect!" from the
// third on. A wrong verdict sends it back to the start, which is why the fourth step reads "Good!"
// again.
TEST_F(Scoring, PraiseFollowsTheStreak) {
    Start();
    StartLevel();
    const std::vector<std::pair<bool, const char*>> steps = {
        {true, "Good!"},  {true, "Great!"},   {false, "Oh no!"}, {true, "Good!"},
        {true, "Great!"}, {true, "Perfect!"}, {true, "Perfect!"}};
    for (auto [right, praise] : steps) {
        Verdict(right);
        EXPECT_EQ(Ui().rewardText->text, praise);
    }
    // Streaks do not touch the bar: six right of eight visitors make 0.75. One visitor is still to
    // come, so the level has not ended.
    EXPECT_FLOAT_EQ(Ui().fillImage->fillAmount, 6.0f / 8.0f);
    EXPECT_EQ(Level()->getPoint, 6);
}

// Coins are 30 a star, or 10 when no star is won. All right also brings the town bonus and the
// album page, so that row ends at 90 + 1039 + 2078 = 3207. The panel's own coin texts show the 90
// alone.
TEST_F(Scoring, StarsAndCoinsOfAPass) {
    struct Case {
        const char* what;
        std::vector<bool> verdicts;
        int stars, coins;
        int townBonus;  // a minute of the one coin plant's pay, for three stars
        int albumPage;  // every visitor right completes the level's page: two minutes
    };
    const bool R = true, W = false;
    const Case cases[] = {
        {"all right", {R, R, R, R, R, R, R, R}, 3, 90, 1039, 2078},
        {"six right, in any order", {W, R, R, W, R, R, R, R}, 2, 60, 0, 0},
        {"three right", {R, W, W, R, W, R, W, W}, 1, 30, 0, 0},
        {"none right", {W, W, W, W, W, W, W, W}, 0, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        PlayLevel(c.verdicts);
        ASSERT_TRUE(Shown("gamePassPanel"));
        EXPECT_EQ(GameManager::gameState, GameState::Pass);
        int lit = 0;
        for (const auto& star : Ui().passStars) lit += StarShown(star) ? 1 : 0;
        EXPECT_EQ(lit, c.stars);
        EXPECT_EQ(Ui().passCoinText->text, " + " + std::to_string(c.coins));
        EXPECT_EQ(Ui().passCoinx2Text->text, std::to_string(c.coins));
        EXPECT_EQ(Shown("townBonusText"), c.townBonus > 0);
        EXPECT_EQ(prefs.GetInt("bestStar1"), c.stars);
        // Every pass unlocks and moves on, whatever its stars.
        EXPECT_EQ(prefs.GetInt(Constants::bestLevelNum), 2);
        EXPECT_EQ(prefs.GetInt(Constants::savedLevelNum), 2);
        // The balance is read only after the button and a wait, which gives the coins time to
        // arrive and the next level time to replace the old one.
        ASSERT_TRUE(Click("nextBtn"));
        Seconds(1.5);
        EXPECT_EQ(CoinManager::coin(), gw::BigInt(c.coins + c.townBonus + c.albumPage));
        EXPECT_TRUE(Shown("gameMenuPanel"));
        EXPECT_EQ(LevelManager::curLevelNum, 2);
        EXPECT_EQ(LiveLevelScenes(), 1);
        EXPECT_EQ(LevelScenes(), 1);
        EXPECT_FLOAT_EQ(Ui().fillImage->fillAmount, 0.0f);
        // The old scene goes before its session is replaced. Empty prefs then keep the best stars
        // and unlocked level of this row out of the next.
        scene.reset();
        NewSession();
        prefs = gw::MemoryPrefStore();
    }
}

// The eighth verdict marks the pass and starts the particles at once, but the panel waits. Checks
// at 2.4 and 2.55 seconds close in on the delay from both sides, and the single log line shows
// that the panel opened once.
TEST_F(Scoring, ThePassPanelComesTwoAndAHalfSecondsAfterTheLastVerdict) {
    Start();
    StartLevel();
    for (int i = 0; i < 8; ++i) Verdict(true);
    EXPECT_EQ(LogCount("changeIndex: "), 7);
    Seconds(2.4);
    EXPECT_FALSE(Shown("gamePassPanel"));
    EXPECT_TRUE(Ui().gamePass);
    EXPECT_TRUE(Shown("passParticle"));
    Seconds(0.15);
    EXPECT_TRUE(Shown("gamePassPanel"));
    EXPECT_EQ(LogCount("changeIndex: 7"), 1);
    EXPECT_EQ(LogCount("显示过关界面============================"), 1);
}

// Three right of eight is worth one star, which must not overwrite the stored three.
TEST_F(Scoring, AWorseReplayKeepsTheBestStars) {
    prefs.SetInt("bestStar1", 3);
    Start();
    PlayLevel({true, false, false, true, false, true, false, false});
    EXPECT_EQ(prefs.GetInt("bestStar1"), 3);
}

// Six right pay 60, so the video button pays 120 in place of the 60, not on top of it.
TEST_F(Scoring, TheDoubledRewardPaysTwiceTheRewardOnce) {
    Start();
    PlayLevel({true, true, true, true, true, true, false, false});
    ASSERT_EQ(Ui().passCoinNum, 60);
    ASSERT_TRUE(Click("claimx2Btn"));
    // "getcoin120" contains "coin120", so a count of one for each holds only because LogLines does
    // not count a mere part of a line.
    EXPECT_EQ(LogLines("coin120"), 1);
    EXPECT_EQ(LogLines("getcoin120"), 1);  // one flight of 20 coins
    Seconds(1.5);
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(120));
    EXPECT_TRUE(Shown("gameMenuPanel"));
    EXPECT_EQ(LiveLevelScenes(), 1);
}

// The video is asked for but its grant is held back, so the player can leave with the plain 60
// first. The late grant must then neither add coins nor move on a second time to level 3.
TEST_F(Scoring, AVideoGrantedAfterThePlayerWentOnPaysNothingMore) {
    Start();
    PlayLevel({true, true, true, true, true, true, false, false});
    ads.grantAtOnce = false;
    ASSERT_TRUE(Click("claimx2Btn"));
    EXPECT_TRUE(Shown("gamePassPanel"));  // no reward yet: nothing changes
    ASSERT_TRUE(Click("nextBtn"));
    Seconds(1.5);
    ads.Grant();
    Seconds(1.5);
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(60));
    EXPECT_EQ(LevelManager::curLevelNum, 2);
    EXPECT_EQ(LiveLevelScenes(), 1);
}

TEST_F(Scoring, AnInterstitialFollowsPassesFromLevelTwoOn) {
    Start();
    // The second pass moves on to level 3, so the list has to reach that far.
    LengthenLevelList(3);
    PlayLevel(std::vector<bool>(8, true));
    Seconds(2.5);
    EXPECT_EQ(ads.interstitials, 0);
    ASSERT_TRUE(Click("nextBtn"));
    PlayLevel(std::vector<bool>(8, true));
    ASSERT_TRUE(Shown("gamePassPanel"));
    // The level number has already moved on while the panel for level 2 is still up.
    EXPECT_EQ(LevelManager::curLevelNum, 3);
    Seconds(1.8);
    EXPECT_EQ(ads.interstitials, 0);
    Seconds(0.4);
    EXPECT_EQ(ads.interstitials, 1);
}

}  // namespace
}  // namespace flow
