// Moves the clock forward and back between starts of the game, as a player after the
// rewards of time would, takes every offline reward (three times) and every sign-in that
// is offered, and checks that they pay only for time and days that really passed.
// The suite runs a few cycles; GW_CLOCK_CYCLES=1000 runs the long campaign.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "tests/reliability/Campaign.h"
#include "tests/support/GameFixture.h"

namespace gw::test {
namespace {

struct ClockCampaign : flow::GameTest {
    ClockCampaign() { signedInToday = false; }

    // A start of the game at `at`: every reward of time it offers is taken.
    void PlayAt(const DateTime& at) {
        scene.reset();
        NewSession();
        clock = ManualClock(at);
        Start();
        Seconds(1.0);  // the offline keeper's first tick
        if (Shown("signInBtn")) {
            ASSERT_TRUE(Click("signInBtn"));
            ++signIns;
        }
        Seconds(1.5);  // the coins land
        if (Shown("offlineCollect3Btn")) {
            ASSERT_TRUE(Click("offlineCollect3Btn"));
            ++offlineRewards;
        }
        Seconds(1.5);
    }
    int signIns = 0;
    int offlineRewards = 0;
};

TEST_F(ClockCampaign, MovingTheClockBackAndForthPaysNoMoreThanTimeThatPassed) {
    const DateTime start = *DateTime::Parse("2026-03-02 10:00:00");
    const long long cycles = CampaignLength("GW_CLOCK_CYCLES", 4);
    PlayAt(start);
    for (long long cycle = 0; cycle < cycles; ++cycle) {
        SCOPED_TRACE(cycle);
        // Each start is half a minute of real time after the one before (too little for
        // an offline reward): forward by 1000 minutes (the next day, and the most
        // offline time pays), then back again.
        const int64_t realSeconds = 60 * cycle;
        PlayAt(start.AddSeconds(realSeconds + 1000 * 60));
        PlayAt(start.AddSeconds(realSeconds + 30));
    }
    // Once: 1000 minutes away at 10 coins, taken three times; the sign-ins of the first
    // day (50) and of the next (100). Nothing more however often the clock moves.
    EXPECT_EQ(offlineRewards, 1);
    EXPECT_EQ(signIns, 2);
    EXPECT_EQ(CoinManager::coin(), BigInt(30000 + 50 + 100));
    std::printf("clock campaign: %lld cycles, %d sign-ins, %d offline rewards, %s coins\n",
                cycles, signIns, offlineRewards, CoinManager::coin().ToString().c_str());
}

}  // namespace
}  // namespace gw::test
