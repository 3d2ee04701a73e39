// The rewards of time: the seven-day sign-in ladder over calendar dates, and the offline
// earnings measured by the time keeper's tick, each paid once through its panel.
#include <gtest/gtest.h>

#include <string>

#include "app/Bot.h"
#include "app/GameRun.h"
#include "game/economy/DailyManager.h"
#include "game/economy/DailyRewardPanel.h"
#include "game/economy/DataManager.h"
#include "game/economy/OffLineManager.h"
#include "game/economy/OffLineRewradPanel.h"
#include "game/economy/UpgradeRecords.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

// Dereferences the parse result unchecked, so the text must be a full, valid date and time such as
// "2026-03-02 12:00:00"; the ladder adds the time of day to its bare dates before calling this.
gw::DateTime At(const std::string& text) {
    return *gw::DateTime::Parse(text);
}

// ---- The ladder over dates ------------------------------------------------------------

struct LadderCase {
    const char* what;
    const char* today;
    const char* lastSignDay;  // nullptr: the key is missing
    // A digit is stored as the integer it shows, so '2' puts the value 2 under its key; that is
    // how the table tells a value that is merely not 0 from a taken day's 1.
    const char* days;         // the stored Day0 ... Day6, one character each
    // The day to be signed next, or, when today's sign-in is already done, the last taken index:
    // "1110000" gives 3 the day after and 2 on the same day.
    int todayindex;
    const char* states;  // L(ock), G(ot), T(oGet) for each day, after the update
    // Tells a reset ladder from a kept one: a missed day or a completed ladder must have rewritten
    // the stored keys, not only the states in memory.
    const char* daysAfter;
};

// The gap between the two dates decides each row. Signed on 03-01 and opened on 03-02, "1110000"
// keeps days 0 to 2 and offers index 3; signed on 02-28, the skipped 03-01 sends it back to index
// 0 with its keys cleared. A row without a T has nothing to collect. One test below picks the
// garbage row by its position, 10, so a row inserted above it must move that index too.
const LadderCase kLadder[] = {
    {"first launch", "2026-03-02", nullptr, "0000000", 0, "TLLLLLL", "0000000"},
    {"index 2 taken yesterday", "2026-03-02", "2026-03-01", "1110000", 3, "GGGTLLL", "1110000"},
    {"a missed day", "2026-03-02", "2026-02-28", "1110000", 0, "TLLLLLL", "0000000"},
    {"signed today", "2026-03-02", "2026-03-02", "1110000", 2, "GGGLLLL", "1110000"},
    {"all seven taken yesterday", "2026-03-02", "2026-03-01", "1111111", 0, "TLLLLLL", "0000000"},
    {"all seven taken today", "2026-03-02", "2026-03-02", "1111111", 0, "GGGGGGG", "1111111"},
    {"yesterday across months", "2026-03-01", "2026-02-28", "1000000", 1, "GTLLLLL", "1000000"},
    {"a leap year's February 29", "2024-03-01", "2024-02-29", "1000000", 1, "GTLLLLL", "1000000"},
    {"a leap year misses February 29", "2024-03-01", "2024-02-28", "1000000", 0, "TLLLLLL",
     "0000000"},
    {"the new year", "2024-01-01", "2023-12-31", "1100000", 2, "GGTLLLL", "1100000"},
    {"garbage", "2026-03-02", "the day before", "1100000", 0, "TLLLLLL", "0000000"},
    {"an impossible date", "2026-03-02", "2026-02-30", "1100000", 0, "TLLLLLL", "0000000"},
    // The clock was set back: nothing waits until that day has passed, the ladder stays.
    {"a date in the future", "2026-03-02", "2026-03-05", "1100000", 2, "GGLLLLL", "1100000"},
    {"a day key of 2 is not taken", "2026-03-02", "2026-03-01", "1200000", 1, "GTLLLLL", "1200000"},
    {"signed today, keys lost", "2026-03-02", "2026-03-02", "0000000", 0, "LLLLLLL", "0000000"},
};

// Runs the manager alone, without starting the game, so a table row is judged only by the stored
// keys and the clock.
struct Ladder : GameTest {
    // Owns the managers that Manager() hands out by reference. It is not emptied between rows, so
    // each row adds one more object and earlier references stay valid until the test ends.
    gw::Scene bare;

    // Store and clock are set before the component is created, so whatever it reads, at creation
    // or at the update, belongs to this row. A null lastSignDay leaves the key out altogether,
    // which is not the same as storing some text there.
    DailyManager& Manager(const LadderCase& c) {
        // Assigning a new store drops the previous row's keys; otherwise its LastSignDay would
        // still be there for a row that wants it missing.
        prefs = gw::MemoryPrefStore();
        if (c.lastSignDay) prefs.SetString(DailyManager::lastSignDayKey, c.lastSignDay);
        for (int i = 0; i < 7; ++i) prefs.SetInt("Day" + std::to_string(i), c.days[i] - '0');
        // Noon keeps the row well away from midnight, so only the date matters.
        clock = gw::ManualClock(At(std::string(c.today) + " 12:00:00"));
        return *bare.CreateObject("DailyManager")->Add<DailyManager>();
    }
    // Reads the keys back from the store and not from the manager, in the same digit form as the
    // table, so the two strings compare directly.
    std::string Days() {
        std::string days;
        for (int i = 0; i < 7; ++i) days += std::to_string(prefs.GetInt("Day" + std::to_string(i)));
        return days;
    }
};

// Any state other than Got and ToGet comes out as L.
char StateLetter(DailyRewradState state) {
    return state == DailyRewradState::Got ? 'G' : state == DailyRewradState::ToGet ? 'T' : 'L';
}

TEST_F(Ladder, TodaysDayOverTheCalendar) {
    for (const LadderCase& c : kLadder) {
        SCOPED_TRACE(c.what);
        DailyManager& daily = Manager(c);
        const bool waiting = std::string(c.states).find('T') != std::string::npos;
        // The update returns true when nothing waits to be signed, hence the negation: "GGGLLLL"
        // expects true, "GGGTLLL" false.
        EXPECT_EQ(daily.UpdateDailyState(), !waiting);
        EXPECT_EQ(daily.todayindex, c.todayindex);
        std::string states;
        // One letter is added per entry, so the comparison also fails if the ladder does not have
        // exactly seven days.
        for (const DailyClass& day : daily.dailyClass) states += StateLetter(day.state);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(Days(), c.daysAfter);
    }
}

TEST_F(Ladder, AStoredDayThatIsNoPastDayIsLoggedOnce) {
    // Row 10 holds the garbage text. The update runs twice because it may be asked repeatedly in
    // one session, and the complaint must not be repeated with it.
    DailyManager& daily = Manager(kLadder[10]);
    daily.UpdateDailyState();
    daily.UpdateDailyState();
    EXPECT_EQ(LogCount("LastSignDay \"the day before\""), 1);
}

TEST_F(Ladder, TheDayBefore) {
    // The pairs cover the Gregorian century rule: 2000 divides by 400 and has a February 29, 1900
    // does not. The others cross a year's end and months of 30 and 31 days, and "2026-03-10" needs
    // the zero kept in "09".
    const struct {
        const char* day;
        const char* before;
    } cases[] = {
        {"2024-03-01", "2024-02-29"}, {"2000-03-01", "2000-02-29"}, {"2023-03-01", "2023-02-28"},
        {"1900-03-01", "1900-02-28"}, {"2024-01-01", "2023-12-31"}, {"2026-05-01", "2026-04-30"},
        {"2026-08-01", "2026-07-31"}, {"2026-03-10", "2026-03-09"}, {"2026-10-01", "2026-09-30"},
    };
    for (const auto& c : cases) EXPECT_EQ(DailyManager::DayBefore(c.day), c.before) << c.day;
}

TEST_F(Ladder, TheRewardsGrowFromFiftyToThreeHundredFifty) {
    // Index 0 pays 50 * 1 = 50 and index 6 pays 50 * 7 = 350.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ((DailyClass{i, DailyRewradState::Lock}.Reward()), 50 * (i + 1));
}

// ---- Signing in through the panel -----------------------------------------------------

struct SignIn : GameTest {
    // Cleared in the constructor, so it already holds when a test body calls Start(); a test that
    // wants the ladder closed sets it back to true first.
    SignIn() { signedInToday = false; }
    DailyManager& Daily() { return *Find("DailyManager")->Get<DailyManager>(); }
    DailyRewardPanel& Panel() { return *Find("dailyPanel")->Get<DailyRewardPanel>(); }
    // Days count from 0 in the object path but from 1 on screen: day 6 is "Panel/day6" and reads
    // "Day 7". Callers use the result without a null check, so the part must exist.
    gw::SceneObject* Cell(int day, const std::string& part) {
        return Find("dailyPanel")->FindChild("Panel/day" + std::to_string(day) + "/" + part);
    }
};

TEST_F(SignIn, AFirstLaunchOpensTheLadderOverTheMenuAndItTakesTheTouches) {
    Start();
    EXPECT_TRUE(Shown("dailyPanel"));
    EXPECT_TRUE(Shown("gameMenuPanel"));
    EXPECT_TRUE(Cell(0, "todayMark")->ActiveInHierarchy());
    EXPECT_FALSE(Cell(1, "todayMark")->ActiveInHierarchy());
    EXPECT_EQ(Cell(6, "coinValueText")->Get<gw::Text>()->text, "350");
    EXPECT_EQ(Cell(6, "dayText")->Get<gw::Text>()->text, "Day 7");
    // Click reports false when the press does not reach the button. The menu is still shown behind
    // the ladder, so this proves the covering, not a hidden button.
    EXPECT_FALSE(Click("playBtn"));
    EXPECT_FALSE(Click("levelBtn"));
    EXPECT_EQ(GameManager::gameState, GameState::Menu);
}

TEST_F(SignIn, TheCoinsFlyFromTheCellAndLandOnce) {
    // The day before the fixture's date, with indexes 0 to 2 taken, makes today index 3, worth 50
    // * 4 = 200.
    prefs.SetString(DailyManager::lastSignDayKey, "2026-03-01");
    for (int i = 0; i < 3; ++i) prefs.SetInt("Day" + std::to_string(i), 1);
    Start();
    ASSERT_TRUE(Shown("dailyPanel"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Cell(i, "checkImg")->ActiveInHierarchy()) << i;
    EXPECT_FALSE(Cell(3, "checkImg")->ActiveInHierarchy());
    ASSERT_TRUE(Click("signInBtn"));
    EXPECT_FALSE(Shown("dailyPanel"));
    EXPECT_EQ(LogLines("===>DailyReward :200"), 1);
    EXPECT_EQ(LogLines("getcoin200"), 1);
    EXPECT_EQ(LogCount("AudioManager:PlaySFXsignIn"), 1);
    EXPECT_LT(CoinManager::coin(), gw::BigInt(200));  // still in the air
    Seconds(1.5);
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(200));
    EXPECT_EQ(prefs.GetInt("Day3"), 1);
    EXPECT_EQ(prefs.GetString(DailyManager::lastSignDayKey), "2026-03-02");
    EXPECT_EQ(Daily().dailyClass[3].state, DailyRewradState::Got);
    // Asks for the mark's own flag because the panel is closed by now, and a child of an inactive
    // object does not count as active in the hierarchy.
    EXPECT_TRUE(Cell(3, "checkImg")->ActiveSelf());
    EXPECT_FALSE(Panel().signInBtn->interactable);

    // However it is asked again, the day pays once.
    Panel().OnSignInBtnClick();
    // Calling the panel's handler and then the manager goes round the disabled button, so the
    // refusal has to come from the sign-in state itself. Day4 staying 0 shows that a repeat does
    // not move on to the next day either.
    Daily().SignIn();
    Seconds(1.5);
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(200));
    EXPECT_EQ(LogCount("===>DailyReward"), 1);
    EXPECT_EQ(LogCount("AudioManager:PlaySFXsignIn"), 1);
    EXPECT_EQ(prefs.GetInt("Day4"), 0);
    EXPECT_TRUE(Click("playBtn"));
}

TEST_F(SignIn, AcrossMidnightTheDayStaysTheOneTheGameStartedOn) {
    clock = gw::ManualClock(At("2026-03-02 23:59:50"));
    Start();
    // 23:59:50 plus 20 s is 00:00:10 on 2026-03-03, yet the sign-in must store 2026-03-02, and a
    // second one after midnight must not pay as a new day.
    clock.Advance(20);
    ASSERT_TRUE(Click("signInBtn"));
    EXPECT_EQ(prefs.GetString(DailyManager::lastSignDayKey), "2026-03-02");
    Daily().SignIn();
    EXPECT_EQ(LogCount("===>DailyReward"), 1);
}

TEST_F(SignIn, SignedTodayTheLadderStaysClosed) {
    signedInToday = true;
    Start();
    EXPECT_FALSE(Shown("dailyPanel"));
    EXPECT_TRUE(Click("playBtn"));
}

// ---- Offline earnings -----------------------------------------------------------------

TEST(OfflineMinutes, WholeMinutesFromTwoUpToAThousand) {
    // Seconds are cut down to whole minutes, then anything under two minutes counts as none: 119 s
    // is 1 minute and gives 0, 120 s gives 2. 1001 minutes are held to 1000, and a negative span
    // gives 0.
    const struct {
        int64_t seconds;
        int minutes;
    } cases[] = {
        {0, 0},       {59, 0},       {60, 0},           {119, 0},          {120, 2},
        {179, 2},     {90 * 60, 90}, {1000 * 60, 1000}, {1001 * 60, 1000}, {3 * 86400 + 7, 1000},
        {-5 * 60, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OffLineManager::OfflineMinutes(gw::TimeSpan{c.seconds}), c.minutes) << c.seconds;
}

struct Offline : GameTest {
    OffLineRewradPanel& Panel() { return *Find("offlinePanel")->Get<OffLineRewradPanel>(); }
    std::string Stored() { return prefs.GetString(OffLineManager::lastDateTimeKey); }
    // Writes the stored time relative to the test clock, so it has to be called before the first
    // tick, which measures that time and replaces it.
    void AwayFor(int64_t seconds) {
        prefs.SetString(OffLineManager::lastDateTimeKey,
                        clock.Now().AddSeconds(-seconds).ToString());
    }
    std::string CoinText() { return Find("offlineCoinText")->Get<gw::Text>()->text; }
};

TEST_F(Offline, AFirstLaunchStoresTheTimeAtTheFirstTickAndOffersNothing) {
    Start();
    EXPECT_FALSE(prefs.HasKey(OffLineManager::lastDateTimeKey));
    Seconds(0.5);
    EXPECT_EQ(Stored(), "2026-03-02 10:00:00");
    // Running frames does not move this clock: the stored time was still 10:00:00 after half a
    // second of play. Tests advance calendar time by hand and then run frames so that a tick sees
    // it.
    clock.Advance(1);
    Seconds(1);
    EXPECT_EQ(Stored(), "2026-03-02 10:00:01");
    EXPECT_FALSE(Shown("offlinePanel"));
}

TEST_F(Offline, EachButtonPaysOnceOrThreeTimesAndOnlyOnce) {
    const struct {
        const char* button;
        int coins;
    } cases[] = {{"offlineCollectBtn", 900}, {"offlineCollect3Btn", 2700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // 5430 s are 90 whole minutes; at 10 coins a minute that is 900, and the tripling button
        // makes it 2700.
        AwayFor(90 * 60 + 30);
        Start();
        EXPECT_FALSE(Shown("offlinePanel"));
        Seconds(0.5);
        ASSERT_TRUE(Shown("offlinePanel"));
        EXPECT_EQ(CoinText(), "900");
        // The tick that measured the absence has already moved the stored time to now, so the same
        // 90 minutes cannot be measured again.
        EXPECT_EQ(Stored(), "2026-03-02 10:00:00");
        EXPECT_FALSE(Click("playBtn"));  // the panel takes the touches
        ASSERT_TRUE(Click(c.button));
        EXPECT_FALSE(Shown("offlinePanel"));
        // The coins fly into the balance, as a pass's do; the landings pay the reward once.
        EXPECT_TRUE(CoinManager::coin() < gw::BigInt(c.coins)) << CoinManager::coin().ToString();
        Seconds(1.5);
        EXPECT_EQ(CoinManager::coin(), gw::BigInt(c.coins));
        EXPECT_EQ(prefs.GetString(CoinManager::coinKey), std::to_string(c.coins));
        EXPECT_EQ(Panel().reward_coin, c.coins);
        // A tap that comes late, on either button, pays nothing more.
        Panel().OnCloseBtnClick();
        // Both handlers are called directly because the closed panel's buttons can no longer be
        // clicked.
        Panel().OnVideoBtnClick();
        EXPECT_EQ(CoinManager::coin(), gw::BigInt(c.coins));
        Seconds(1.5);
        EXPECT_FALSE(Shown("offlinePanel"));
        scene.reset();
        NewSession();
        // Without a new store the second button would start with the first one's coins, and the
        // exact totals would fail.
        prefs = gw::MemoryPrefStore();
    }
}

TEST_F(Offline, TheAmountIsTheMinutesTimesTheOfflineValueUpToAThousandMinutes) {
    // 61 s is one whole minute, below the least of two, so no panel is expected. 1000 minutes at
    // 10 coins give 10000, shown as "10K", and five days give the same because of the cap.
    const struct {
        int64_t seconds;
        const char* shown;
    } cases[] = {{61, ""}, {120, "20"}, {1000 * 60, "10K"}, {5 * 86400, "10K"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        AwayFor(c.seconds);
        Start();
        Seconds(0.5);
        EXPECT_EQ(Shown("offlinePanel"), *c.shown != 0);
        if (*c.shown) {
            EXPECT_EQ(CoinText(), c.shown);
        }
        scene.reset();
        NewSession();
        prefs = gw::MemoryPrefStore();
    }
}

TEST_F(Offline, AnUpgradedOfflineValueEarnsMorePerMinute) {
    Start();
    // The first tick stores the starting time; the 90 minutes added below are measured from it.
    Seconds(0.5);
    OfflineData* offline = DataManager::GetData<OfflineData>();
    ASSERT_NE(offline, nullptr);
    // 11.6 * 90 = 1044, which the panel shows as "1.044K" while the reward itself stays the whole
    // number.
    offline->level = 3;  // 11.6 a minute, in single precision
    clock.Advance(90 * 60);
    Seconds(1);
    ASSERT_TRUE(Shown("offlinePanel"));
    EXPECT_EQ(CoinText(), "1.044K");
    EXPECT_EQ(Panel().reward_coin, 1044);
}

TEST_F(Offline, ATimeThatIsNoPastTimeGivesNothingAndIsReplaced) {
    for (const std::string stored : {"yesterday", "2026-02-30 10:00:00"}) {
        SCOPED_TRACE(stored);
        prefs.SetString(OffLineManager::lastDateTimeKey, stored);
        Start();
        Seconds(0.5);
        EXPECT_FALSE(Shown("offlinePanel"));
        EXPECT_EQ(Stored(), "2026-03-02 10:00:00");
        EXPECT_EQ(LogCount("LastDateTime"), 1);
        clock.Advance(5 * 60);
        Seconds(1);
        EXPECT_TRUE(Shown("offlinePanel")) << "the next measure is a good one";
        scene.reset();
        NewSession();
        prefs = gw::MemoryPrefStore();
        // The round moved the clock on by five minutes, and the stored time is compared with a
        // fixed 10:00:00.
        clock = gw::ManualClock(At("2026-03-02 10:00:00"));
        // The log line is counted per round, so the first round's line must not be added to the
        // second's.
        log.clear();
    }
}

// A clock set back pays nothing until it has passed the latest time seen, then only the
// time since then: moving it back and forth earns no more than time that really passed.
TEST_F(Offline, AClockSetBackPaysNothingUntilItPassesTheLatestTimeSeen) {
    // The stored time is an hour ahead of the clock, as if the clock had been set back from 11:00
    // to 10:00.
    prefs.SetString(OffLineManager::lastDateTimeKey, "2026-03-02 11:00:00");
    Start();
    Seconds(0.5);
    EXPECT_FALSE(Shown("offlinePanel"));
    // The ordinary time follows the clock backwards; the 11:00 limit survives in a key of its own,
    // which is why 10:50 still earns nothing.
    EXPECT_EQ(Stored(), "2026-03-02 10:00:00");
    clock.Advance(50 * 60);
    Seconds(1);
    EXPECT_FALSE(Shown("offlinePanel"));
    EXPECT_EQ(LogCount("before the latest time seen (2026-03-02 11:00:00)"), 1);
    clock.Advance(15 * 60);  // 11:05, five minutes past the latest time seen
    Seconds(1);
    ASSERT_TRUE(Shown("offlinePanel"));
    // Only the five minutes after 11:00 pay, 5 * 10 = 50, not the 65 minutes since the clock read
    // 10:00.
    EXPECT_EQ(CoinText(), "50");
    EXPECT_EQ(prefs.GetString(OffLineManager::latestDateTimeKey), "2026-03-02 11:05:00");
}

// The time away is spent once measured: its reward is owed until taken, so quitting
// with the panel open (or before the menu shows it) still pays it, once.
TEST_F(Offline, AnOfferIsOwedUntilTakenAndTakingItPaysItOnce) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit with the panel open" : "taken three times");
        AwayFor(90 * 60 + 30);
        Start();
        Seconds(0.5);
        ASSERT_TRUE(Shown("offlinePanel"));
        EXPECT_EQ(prefs.GetString(CoinManager::owedKey), "900");
        if (quit) {
            // Stands for the quit: the debt is settled without any button, at the single reward of
            // 900.
            CoinManager::PayAllOwed();
            EXPECT_EQ(CoinManager::coin(), gw::BigInt(900));
        } else {
            ASSERT_TRUE(Click("offlineCollect3Btn"));
            // Owed whole while its coins fly, paid off as they land.
            EXPECT_EQ(
                *gw::BigInt::Parse(prefs.GetString(CoinManager::owedKey)) + CoinManager::coin(),
                gw::BigInt(2700));
            Seconds(1.5);
            EXPECT_EQ(CoinManager::coin(), gw::BigInt(2700));
        }
        EXPECT_EQ(prefs.GetString(CoinManager::owedKey), "0");
        scene.reset();
        NewSession();
        prefs = gw::MemoryPrefStore();
        clock = gw::ManualClock(At("2026-03-02 10:00:00"));
    }
}

TEST_F(Offline, ALongStallDuringALevelWaitsForTheMenu) {
    Start();
    Seconds(0.5);
    StartLevel();
    clock.Advance(10 * 60);  // the laptop slept
    Seconds(1);
    EXPECT_FALSE(Shown("offlinePanel"));
    // The stall is measured at once, 10 minutes at 10 coins, but the manager holds the 100 until
    // the menu is back.
    EXPECT_EQ(Find("OffLineManager")->Get<OffLineManager>()->PendingReward(), 100);
    ASSERT_TRUE(Click("playHomeBtn"));
    Frames(1);
    EXPECT_TRUE(Shown("offlinePanel"));
    EXPECT_EQ(CoinText(), "100");
}

TEST_F(Offline, TheSignInComesFirstThenTheOfflineReward) {
    signedInToday = false;
    AwayFor(30 * 60);
    Start();
    Seconds(1);
    EXPECT_TRUE(Shown("dailyPanel"));
    EXPECT_FALSE(Shown("offlinePanel"));
    ASSERT_TRUE(Click("signInBtn"));
    Frames(1);
    EXPECT_TRUE(Shown("offlinePanel"));
    ASSERT_TRUE(Click("offlineCollectBtn"));
    Seconds(1.5);
    // 50 for the first day of the ladder plus 30 * 10 for the half hour away.
    EXPECT_EQ(CoinManager::coin(), gw::BigInt(350));
}

TEST_F(Offline, TheBotSignsInAndCollects) {
    signedInToday = false;
    AwayFor(30 * 60);
    Start();
    Seconds(0.5);  // the offline reward is measured, and waits behind the ladder
    gw::Options options;
    options.levels = 1;
    // Capturing has to begin before the bot runs and end before the comparison, since its report
    // goes to standard output.
    testing::internal::CaptureStdout();
    gw::GameRun run(S());
    EXPECT_EQ(gw::RunBot(run, options), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "level 1: 3 stars, +90 coins\n");
    EXPECT_EQ(prefs.GetInt("Day0"), 1);
    // The first terms are the first day's 50, the half hour's 300 taken three times, and the
    // pass's 90.
    EXPECT_EQ(CoinManager::coin().ToString(),
              std::to_string(50 + 3 * 300 + 90 + 1039 + 2078));  // with the town bonus
    // and the album's page of level 1
    EXPECT_EQ(Exceptions(), 0);
}

}  // namespace
}  // namespace flow
