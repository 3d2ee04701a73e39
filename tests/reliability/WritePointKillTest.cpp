// Kills the game at exact write points of a short script (the day's sign-in, two
// upgrades bought, level 1 passed with two stars and its coins flown): a first run counts
// the writes that reach the store, then each kill run stops the game just before write
// N + 1 (a preloaded library counts them), and the store it leaves must account for every
// coin: the balance, what is still owed and what the upgrades cost add up to the start,
// the rewards already decided by what is stored, and whole payments of the coin plant.
// The next start must then pay what was owed.
// The suite kills at a spread of points; GW_WRITE_POINTS=all kills at every one.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/BigInt.h"
#include "engine/core/JsonRecord.h"
#include "engine/platform/SqlitePrefStore.h"
#include "game/economy/UpgradeRecords.h"
#include "tests/platform/TempDir.h"
#include "tests/reliability/Campaign.h"

namespace gw::test {
namespace {

constexpr int kStartCoins = 1000;
constexpr int kPlantPays = 100;  // each payment of the coin plant at the first pay level

const char* const kScript =
    "store coinKey string 1000\n"
    "frames 2\n"
    "click signInBtn\n"
    "wait 1.5\n"
    "click upgradeEntryBtn\n"
    "frames 2\n"
    "click upgradeBtnSpeedData\n"
    "frames 1\n"
    "click upgradeBtnOfflineData\n"
    "frames 1\n"
    "click upgradeBackBtn\n"
    "frames 2\n"
    "click playBtn\n"
    "wait 0.85\n"
    "click okBtn\n"
    "swipe left\nwait 2.4\nswipe right\nwait 2.4\nswipe right\nwait 2.4\nswipe right\n"
    "wait 2.4\nswipe left\nwait 2.4\nswipe right\nwait 2.4\nswipe left\nwait 2.4\n"
    "swipe left\nwait 2.6\n"
    "expect shown gamePassPanel\n"
    "click nextBtn\n"
    "wait 1.5\n";

// Runs the game on the folder; with a limit, it is killed just before that many writes
// have been made. The exit status.
int RunGame(const std::string& dataDir, const std::string& args, long killAtWrite,
            const std::string& writesFile = "") {
    std::string env = "LD_PRELOAD='" + std::string(GW_KILL_AT_WRITE) + "' ";
    // The sanitizers' runtime must be told that the counter comes before it.
    env += "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\" ";
    if (killAtWrite >= 0) env += "GW_KILL_AT_WRITE=" + std::to_string(killAtWrite) + " ";
    if (!writesFile.empty()) env += "GW_WRITES_FILE='" + writesFile + "' ";
    const std::string command = env + "exec '" + GW_GATEWATCH + "' --headless --data-dir '" +
                                dataDir + "' " + args + " >/dev/null 2>&1";
    return std::system(command.c_str());
}

// What the upgrades bought so far cost, from the stored list.
int64_t SpentOn(const PrefStore& store) {
    const auto records = ParseJsonRecords(store.GetString("dataJsonKey", "[]"));
    if (!records) return 0;
    int64_t spent = 0;
    for (size_t i = 0; i < records->size() && i < 3; ++i) {
        SpeedData kind(0);  // the three kinds below the earners share their prices
        const int level = (*records)[i].GetInt("level", 1);
        for (kind.level = 1; kind.level < level; ++kind.level) spent += kind.LevelUpCost();
    }
    return spent;
}

// The rewards that what is stored has decided: the first day's sign-in, level 1's pass.
int64_t DecidedBy(const PrefStore& store) {
    static const int kPassCoins[] = {10, 30, 60, 90};
    int64_t decided = store.GetInt("Day0") == 1 ? 50 : 0;
    if (store.HasKey("bestStar1"))
        decided += kPassCoins[std::clamp(store.GetInt("bestStar1"), 0, 3)];
    return decided;
}

BigInt Coins(const PrefStore& store, const char* key) {
    return BigInt::Parse(store.GetString(key, "0")).value_or(BigInt(-1000000));
}

TEST(WritePointKill, EveryCoinIsAccountedForAfterAKillAtAnyWrite) {
    TempDir dir;
    const std::string script = dir.File("buy_and_pass.gws");
    std::ofstream(script) << kScript;
    const std::string args = "--script '" + script + "'";
    const std::string counted = dir.File("writes.txt");
    ASSERT_EQ(RunGame(dir.File("whole"), args, -1, counted), 0) << "the script fails on its own";
    long writes = 0;
    std::ifstream(counted) >> writes;
    ASSERT_GT(writes, 10);

    const char* all = std::getenv("GW_WRITE_POINTS");
    const bool every = all && std::string(all) == "all";
    std::set<long> points;
    const long spread = every ? 1 : std::max(1L, writes / 24);
    for (long k = 0; k < writes; k += spread) points.insert(k);
    points.insert(writes - 1);

    int killed = 0, paidAtStart = 0;
    for (long k : points) {
        SCOPED_TRACE("killed before write " + std::to_string(k + 1) + " of " +
                     std::to_string(writes));
        const std::string data = dir.File("kill-" + std::to_string(k));
        const int status = RunGame(data, args, k);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        ++killed;
        const std::string file = data + "/prefs.sqlite3";
        if (!std::filesystem::exists(file)) continue;
        BigInt owed;
        {
            auto opening = SqlitePrefStore::Open(file);
            ASSERT_EQ(opening.status, SqlitePrefStore::Status::Opened) << opening.message;
            const PrefStore& store = *opening.store;
            const int64_t start = store.HasKey("coinKey") ? kStartCoins : 0;
            owed = Coins(store, "coinsOwed");
            const BigInt worth = Coins(store, "coinKey") + owed + BigInt(SpentOn(store));
            const BigInt plant = worth - BigInt(start) - BigInt(DecidedBy(store));
            ASSERT_FALSE(plant.IsNegative()) << "coins lost: " << plant.ToString();
            const int64_t paid = std::stoll(plant.ToString());
            ASSERT_EQ(paid % kPlantPays, 0) << "coins lost or paid twice: " << paid;
        }
        // The next start pays what the killed run still owed.
        ASSERT_EQ(RunGame(data, "--frames 1", -1), 0);
        MemoryPrefStore after;
        std::string why;
        ASSERT_TRUE(SqlitePrefStore::ReadInto(file, after, why)) << why;
        EXPECT_EQ(after.GetString("coinsOwed", "0"), "0");
        paidAtStart += owed > BigInt(0) ? 1 : 0;
    }
    std::printf("write-point kill campaign: %ld writes in the script, %d kills, %d starts paid "
                "what a kill left owed\n",
                writes, killed, paidAtStart);
}

}  // namespace
}  // namespace gw::test
