// Rounds through the levels: the round's stars and clock, the round-complete panel after
// the last level, the round on the level grid; and the hints that teach each tool once.
#include <gtest/gtest.h>

#include "game/Constants.h"
#include "game/core/RoundProgress.h"
#include "game/levels/ToolHint.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

using Rounds = GameTest;

// LevelPassed takes the level, the length of the list and the stars. It returns an empty result
// while the round goes on, and the round's totals once the last level is passed.
TEST_F(Rounds, TheRoundKeepsEachLevelsBestStarsAndAStoreWithoutItReadsAsRoundOne) {
    // The game is not started here, so the store has to be put in place by hand before the first
    // static call.
    gw::SetPrefs(&prefs);
    EXPECT_EQ(RoundProgress::Round(), 1);
    EXPECT_EQ(RoundProgress::Stars(), 0);
    EXPECT_FALSE(RoundProgress::LevelPassed(1, 4, 2));
    EXPECT_FALSE(RoundProgress::LevelPassed(1, 4, 1));  // a replay with fewer keeps the 2
    EXPECT_FALSE(RoundProgress::LevelPassed(3, 4, 3));
    // One character per level: the best stars as a digit, or a dash for a level not yet passed in
    // this round. The sum is 2 + 3 = 5.
    EXPECT_EQ(prefs.GetString(RoundProgress::roundStarsKey), "2-3-");
    EXPECT_EQ(RoundProgress::Stars(), 5);
    EXPECT_EQ(prefs.GetString(RoundProgress::roundStartKey), "2026-03-02 10:00:00");
    // Outside the list: nothing changes.
    for (int level : {0, 5, -1}) EXPECT_FALSE(RoundProgress::LevelPassed(level, 4, 3));
    EXPECT_EQ(RoundProgress::Stars(), 5);

    clock.Advance(3 * 3600 + 5 * 60);
    // Passing level 4 of 4 ends the round although level 2 is still a dash and this pass brings no
    // stars; the total stays 5.
    const auto finished = RoundProgress::LevelPassed(4, 4, 0);
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->round, 1);
    EXPECT_EQ(finished->stars, 5);
    EXPECT_EQ(finished->levels, 4);
    // 3 hours and 5 minutes are 11100 s, counted from the first pass of the round.
    EXPECT_EQ(finished->seconds, 3 * 3600 + 5 * 60);
    EXPECT_EQ(RoundProgress::Round(), 2);
    EXPECT_EQ(RoundProgress::Stars(), 0);
    EXPECT_EQ(prefs.GetString(RoundProgress::roundStartKey), "");
}

TEST_F(Rounds, DoctoredRoundKeysReadAsTheirDefaults) {
    gw::SetPrefs(&prefs);
    prefs.SetInt(RoundProgress::roundNumKey, -3);
    // A mark above 3 or one that is no digit spoils the whole text: the leading 3 is not counted
    // either, so the finished round has only the 3 stars earned now.
    prefs.SetString(RoundProgress::roundStarsKey, "39x");
    prefs.SetString(RoundProgress::roundStartKey, "yesterday");
    EXPECT_EQ(RoundProgress::Round(), 1);
    EXPECT_EQ(RoundProgress::Stars(), 0);
    const auto finished = RoundProgress::LevelPassed(2, 2, 3);
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->stars, 3);
    EXPECT_FALSE(finished->seconds);  // when the round began is not known
    // The stored -3 was read as round 1, so the next one is 2.
    EXPECT_EQ(RoundProgress::Round(), 2);
}

// Smaller units are cut off, not rounded: 7530 s is 2 h 5 min 30 s and reads "2 h 05 min". Minutes
// and seconds in second place are padded to two digits, hours are not, and a negative duration
// reads as zero.
TEST(RoundDuration, ReadsInTheTwoLargestUnits) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0 s"},
        {59, "59 s"},
        {61, "1 min 01 s"},
        {3600, "1 h 00 min"},
        {7530, "2 h 05 min"},
        {86400 + 4 * 3600, "1 day 4 h"},
        {3 * 86400, "3 days 0 h"},
        {-5, "0 s"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(RoundProgress::DurationText(seconds), text) << seconds;
}

TEST_F(Rounds, PassingTheLastLevelShowsTheRoundOverThePassPanelThenTheGameWrapsAsBefore) {
    prefs.SetInt(Constants::savedLevelNum, 30);
    prefs.SetInt(Constants::bestLevelNum, 30);
    // 29 levels at 2 stars make 58; the perfect last level adds 3, which gives the 61 of 30 * 3 =
    // 90.
    prefs.SetString(RoundProgress::roundStarsKey, std::string(29, '2'));
    prefs.SetString(RoundProgress::roundStartKey, "2026-03-01 09:30:00");
    Start();
    EXPECT_FALSE(Shown("roundCompletePanel"));
    PlayLevel(std::vector<bool>(8, true));
    ASSERT_TRUE(Shown("gamePassPanel"));
    ASSERT_TRUE(Shown("roundCompletePanel"));
    EXPECT_EQ(Find("roundTitleText")->Get<gw::Text>()->text, "You guarded all 30 days!");
    EXPECT_EQ(Find("roundStarsText")->Get<gw::Text>()->text, "61 / 90");
    // From 09:30 on one day to 10:00 on the next is 24 h 30 min, so the half hour is dropped.
    // Searching backwards from position 0 matches only a prefix, since more text may follow.
    EXPECT_EQ(Find("roundTimeText")->Get<gw::Text>()->text.rfind("in 1 day 0 h", 0), 0u);
    EXPECT_FALSE(Click("nextBtn"));  // the round's panel is over it
    ASSERT_TRUE(Click("roundCompleteBtn"));
    Frames(2);
    EXPECT_FALSE(Shown("roundCompletePanel"));
    ASSERT_TRUE(Click("nextBtn"));
    Frames(2);
    EXPECT_EQ(LevelManager::curLevelNum, 1);
    // The wrap to level 1 must not lock the levels again: the best level stays 30 while the round
    // number goes up.
    EXPECT_EQ(prefs.GetInt(Constants::bestLevelNum), 30);
    EXPECT_EQ(prefs.GetInt(RoundProgress::roundNumKey), 2);

    ASSERT_TRUE(Click("levelBtn"));
    Frames(30);
    EXPECT_EQ(Find("roundText")->Get<gw::Text>()->text, "Round 2");
}

TEST_F(Rounds, APassBeforeTheLastLevelShowsNoRoundPanel) {
    Start();
    PlayLevel(std::vector<bool>(8, true));
    ASSERT_TRUE(Shown("gamePassPanel"));
    EXPECT_FALSE(Shown("roundCompletePanel"));
    // The first pass writes marks for the whole list at once: level 1's three stars, then dashes.
    EXPECT_EQ(prefs.GetString(RoundProgress::roundStarsKey), "3-----------------------------");
}

using ToolHints = GameTest;

TEST_F(ToolHints, EachToolIsTaughtTheFirstTimeALevelHasItAndGoesAfterTwoVisitors) {
    const struct {
        int level;
        const char* tool;
    } cases[] = {{3, "mask"}, {6, "thermometer"}, {25, "swapped photo"},
                 {26, "age"}, {28, "invisible"},  {30, "heart"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const ToolHint::Lesson* lesson = ToolHint::LessonFor(c.tool);
        ASSERT_NE(lesson, nullptr);
        prefs.SetInt(Constants::savedLevelNum, c.level);
        prefs.SetInt(Constants::bestLevelNum, 30);
        // A 0 under the lesson's key means not yet taught; a 1 would keep the hint away, as the
        // next test shows.
        prefs.SetInt(lesson->key, 0);
        Start();
        StartLevel();
        Frames(2);
        ASSERT_TRUE(Shown("toolHint"));
        EXPECT_EQ(Find("toolHintText")->Get<gw::Text>()->text, lesson->line);
        // The pointing hand goes only with lessons marked as being at a button; the others show
        // the text alone.
        EXPECT_EQ(Shown("toolHintHand"), lesson->atButton);
        Verdict(true);
        // Time for the first visitor to be followed by the next: one verdict must leave the hint
        // up, and only the second takes it down.
        Seconds(0.6);
        EXPECT_TRUE(Shown("toolHint"));
        Verdict(true);
        Seconds(0.6);
        EXPECT_FALSE(Shown("toolHint"));
        EXPECT_FALSE(Shown("toolHintHand"));
        // Marked as taught, so later levels with the same tool stay without the hint.
        EXPECT_EQ(prefs.GetInt(lesson->key), 1);
        scene.reset();
        NewSession();
    }
}

TEST_F(ToolHints, ATaughtToolAndALevelWithoutAToolShowNoHint) {
    for (int level : {13, 1, 2}) {  // the second mask day, then levels without a tool
        SCOPED_TRACE(level);
        // Level 13 has the mask, so only this key keeps the hint away there; levels 1 and 2 would
        // show none without it.
        prefs.SetInt(ToolHint::LessonFor("mask")->key, 1);
        prefs.SetInt(Constants::savedLevelNum, level);
        prefs.SetInt(Constants::bestLevelNum, 30);
        Start();
        StartLevel();
        Frames(2);
        EXPECT_FALSE(Shown("toolHint"));
        scene.reset();
        NewSession();
    }
}

}  // namespace
}  // namespace flow
