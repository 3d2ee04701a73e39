// Kills the game at random moments while the bot plays it, round after round on the same
// data folder, and checks after each kill that the store opens as it is, that the coins
// never fell and that every pass stored before still holds (best stars, best level).
// The suite runs a few rounds; GW_BOT_KILL_ROUNDS=100 runs the long campaign.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/BigInt.h"
#include "engine/core/Log.h"
#include "engine/platform/SqlitePrefStore.h"
#include "tests/platform/TempDir.h"
#include "tests/reliability/Campaign.h"

namespace gw::test {
namespace {

// The bot playing on the folder, its output thrown away.
pid_t StartBot(const std::string& dataDir, int seed) {
    const std::string seedText = std::to_string(seed);
    const pid_t child = fork();
    if (child != 0) return child;
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execl(GW_GATEWATCH, GW_GATEWATCH, "--headless", "--autoplay", "--levels", "100000",
          "--seed", seedText.c_str(), "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// What a kill must never take away: the balance, the best level, each level's best stars.
struct Progress {
    BigInt coins;
    int bestLevel = 1;
    std::map<std::string, int> bestStars;
    int passes = 0;  // levels with stars stored
};

Progress ProgressOf(const PrefStore& store) {
    Progress p;
    p.coins = BigInt::Parse(store.GetString("coinKey", "0")).value_or(BigInt(-1));
    p.bestLevel = store.GetInt("bestLevelNum", 1);
    for (const auto& [key, value] : store.All())
        if (key.rfind("bestStar", 0) == 0) {
            p.bestStars[key] = store.GetInt(key);
            ++p.passes;
        }
    return p;
}

TEST(BotKill, AKilledGameNeverLosesCoinsOrPasses) {
    TempDir dir;
    const std::string data = dir.File("data");
    const std::string file = dir.File("data/prefs.sqlite3");
    const long long rounds = CampaignLength("GW_BOT_KILL_ROUNDS", 4);
    std::mt19937 random(20261224);
    // Sanitized builds start and play far slower: the kills come later there.
    std::uniform_int_distribution<int> playFor(100, 2500);  // milliseconds
    Progress before;
    int killsBeforeAnySave = 0;
    SetLogQuiet(true);
    for (long long round = 0; round < rounds; ++round) {
        const pid_t bot = StartBot(data, static_cast<int>(round));
        ASSERT_GT(bot, 0);
        usleep(static_cast<useconds_t>(playFor(random)) * 1000);
        kill(bot, SIGKILL);
        int status = 0;
        waitpid(bot, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "round " << round << ": the bot stopped by itself, status " << status;

        if (!std::filesystem::exists(file)) {
            ++killsBeforeAnySave;
            continue;
        }
        auto opening = SqlitePrefStore::Open(file);
        ASSERT_EQ(opening.status, SqlitePrefStore::Status::Opened)
            << "round " << round << ": " << opening.message;
        const Progress now = ProgressOf(*opening.store);
        ASSERT_FALSE(now.coins.IsNegative()) << "round " << round << ": coinKey unreadable";
        EXPECT_GE(now.coins, before.coins)
            << "round " << round << ": coins fell from " << before.coins.ToString() << " to "
            << now.coins.ToString();
        EXPECT_GE(now.bestLevel, before.bestLevel) << "round " << round;
        for (const auto& [key, stars] : before.bestStars)
            EXPECT_GE(now.bestStars.count(key) ? now.bestStars.at(key) : -1, stars)
                << "round " << round << ": " << key;
        before = now;
    }
    SetLogQuiet(false);
    std::printf("bot kill campaign: %lld rounds, %d killed before the first save; at the end %s "
                "coins, best level %d, %d levels with stars\n",
                rounds, killsBeforeAnySave, before.coins.ToString().c_str(), before.bestLevel,
                before.passes);
}

}  // namespace
}  // namespace gw::test
