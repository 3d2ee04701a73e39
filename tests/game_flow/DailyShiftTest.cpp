// The daily shift from the menu: open after level 5, paid like a level, its stars and
// streak kept per date, the main levels' keys untouched.
#include <gtest/gtest.h>

#include "game/Constants.h"
#include "game/core/DailyShift.h"
#include "game/core/RoundProgress.h"
#include "game/economy/CoinManager.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

using DailyShifts = GameTest;

TEST_F(DailyShifts, TheStreakCountsDaysPlayedInARowAndAMissedDayBreaksIt) {
    // No scene is started here, so the store that DailyShift writes to is set by hand.
    gw::SetPrefs(&prefs);
    struct Step {
        const char* played;
        int streak;  // as of the day played
    };
    // The second pass on 2026-02-28 adds nothing, and 2026-03-01 is the very next day, as 2026 is
    // no leap year. An earlier date and a text that is no date leave the count at 3.
    const Step steps[] = {{"2026-02-27", 1}, {"2026-02-28", 2}, {"2026-02-28", 2},
                          {"2026-03-01", 3}, {"2026-02-20", 3}, {"not a date", 3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.played);
        DailyShift::Passed(s.played, 2);
        EXPECT_EQ(prefs.GetInt(DailyShift::streakKey), s.streak);
    }
    // The clock says 2026-03-02: yesterday was played, the streak stands.
    EXPECT_EQ(DailyShift::Streak(), 3);
    // The last day counted is 2026-03-01, now neither today nor yesterday, so the streak reads 0
    // and the next pass starts at 1 instead of reaching 4.
    clock.Advance(2 * 86400);  // 2026-03-04: a day was missed
    EXPECT_EQ(DailyShift::Streak(), 0);
    DailyShift::Passed("2026-03-04", 1);
    EXPECT_EQ(DailyShift::Streak(), 1);
}

TEST_F(DailyShifts, EachDateKeepsItsBestStars) {
    gw::SetPrefs(&prefs);
    DailyShift::Passed("2026-03-02", 2);
    // The worse second result must not replace the 2.
    DailyShift::Passed("2026-03-02", 1);
    DailyShift::Passed("2026-03-03", 3);
    EXPECT_EQ(DailyShift::StarsOn("2026-03-02"), 2);
    EXPECT_EQ(DailyShift::StarsOn("2026-03-03"), 3);
    EXPECT_EQ(DailyShift::StarsOn("2026-03-04"), 0);
}

TEST_F(DailyShifts, TheButtonShowsOnceLevelFiveIsPassed) {
    // 5 and 6 are the two sides of the limit: a best level of 5 still hides the button, 6 shows
    // it.
    for (int best : {1, 5, 6, 30}) {
        SCOPED_TRACE(best);
        prefs.SetInt(Constants::bestLevelNum, best);
        Start();
        EXPECT_EQ(Shown("dailyShiftBtn"), best > 5);
        scene.reset();
        NewSession();
    }
}

TEST_F(DailyShifts, AShiftPaysLikeALevelAndLeavesTheMainLevelsAsTheyWere) {
    // The shift must leave both numbers alone; 7 is also the level the game returns to afterwards.
    prefs.SetInt(Constants::bestLevelNum, 9);
    prefs.SetInt(Constants::savedLevelNum, 7);
    Start();
    const gw::BigInt coinsBefore = CoinManager::coin();
    ASSERT_TRUE(Click("dailyShiftBtn"));
    Frames(2);
    EXPECT_EQ(Ui().levelText->text, "Daily shift");
    ASSERT_TRUE(WaitForDesk());
    Seconds(1.0);
    ASSERT_TRUE(Click("okBtn"));
    for (int i = 0; i < 8; ++i) Verdict(true);
    Seconds(2.6);
    ASSERT_TRUE(Shown("gamePassPanel"));
    EXPECT_EQ(Ui().passCoinNum, 90);
    // Read while the pass panel is up, for the coin sum checked after Next.
    const int townBonus = Ui().passTownBonus;
    EXPECT_EQ(prefs.GetInt(DailyShift::starsKeyPrefix + "2026-03-02"), 3);
    EXPECT_EQ(prefs.GetInt(DailyShift::streakKey), 1);
    ASSERT_TRUE(Click("nextBtn"));
    Seconds(3.0);
    EXPECT_EQ(CoinManager::coin().ToString(),
              (coinsBefore + gw::BigInt(90 + townBonus)).ToString());
    EXPECT_EQ(prefs.GetInt(Constants::bestLevelNum), 9);
    EXPECT_EQ(prefs.GetInt(Constants::savedLevelNum), 7);
    // The defaults -1 and "none" tell a key never written from a stored 0 or an empty text.
    EXPECT_EQ(prefs.GetInt(Constants::bestStar + std::string("7"), -1), -1);
    EXPECT_EQ(prefs.GetString(RoundProgress::roundStarsKey, "none"), "none");
    EXPECT_EQ(LevelManager::curLevelNum, 7);
    EXPECT_EQ(Ui().levelText->text, "level 7");
}

}  // namespace
}  // namespace flow
