// Quits the game while a reward is decided but its coins have not all landed, and checks
// that the store holds the whole reward afterwards and owes nothing.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/SqlitePrefStore.h"
#include "tests/platform/TempDir.h"

namespace gw::test {
namespace {

// Level 1 played to its pass panel with two stars: 60 coins decided, 350 in the wallet.
const std::string kPassLevel1 =
    "frames 2\n"
    "click signInBtn\n"
    "click playBtn\n"
    "wait 0.85\n"
    "click okBtn\n"
    "swipe left\n"
    "wait 2.4\n"
    "swipe right\n"
    "wait 2.4\n"
    "swipe right\n"
    "wait 2.4\n"
    "swipe right\n"
    "wait 2.4\n"
    "swipe left\n"
    "wait 2.4\n"
    "swipe right\n"
    "wait 2.4\n"
    "swipe left\n"
    "wait 2.4\n"
    "swipe left\n"
    "wait 2.6\n"
    "expect shown gamePassPanel\n"
    "expect pref bestStar1 2\n";

struct QuitCase {
    const char* name;
    std::string script;
    const char* coins;  // the balance after the quit
};

class QuitWhileCoinsFly : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitWhileCoinsFly, PaysTheWholeReward) {
    TempDir dir;
    const std::string script = dir.File("quit.gws");
    std::ofstream(script) << GetParam().script;
    const std::string command = std::string(GW_GATEWATCH) + " --headless --script " + script +
                                " --data-dir " + dir.File("data") + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the script failed: " << command;
    MemoryPrefStore saved;
    std::string why;
    ASSERT_TRUE(SqlitePrefStore::ReadInto(dir.File("data/prefs.sqlite3"), saved, why)) << why;
    EXPECT_EQ(saved.GetString("coinKey"), GetParam().coins);
    EXPECT_EQ(saved.GetString("coinsOwed", "0"), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, QuitWhileCoinsFly,
    ::testing::Values(
        QuitCase{"SignInCoinsInTheAir", "frames 2\nclick signInBtn\nframes 10\n", "50"},
        QuitCase{"OnThePassPanel", kPassLevel1 + "expect coins 350\n", "410"},
        QuitCase{"FiveFramesAfterNext", kPassLevel1 + "expect coins 350\nclick nextBtn\nframes 5\n",
                 "410"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gw::test
