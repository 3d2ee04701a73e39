// The bot plays the levels that exist and tells how each went.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Bot.h"
#include "app/GameRun.h"
#include "game/economy/DataManager.h"
#include "tests/support/GameFixture.h"

namespace flow {
namespace {

struct BotPlay : GameTest {
    // What the album's completed pages paid, from their log lines.
    int AlbumPaid() {
        int paid = 0;
        for (const std::string& line : Log())
            if (line.rfind("album page ", 0) == 0)
                paid += std::stoi(line.substr(line.rfind(": +") + 3));
        return paid;
    }
};

TEST_F(BotPlay, ARightBotPassesWithThreeStarsAndTheCoinsLand) {
    Start();
    gw::Options options;
    options.levels = 2;
    testing::internal::CaptureStdout();
    gw::GameRun run(S());
    const int result = gw::RunBot(run, options);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(out, "level 1: 3 stars, +90 coins\nlevel 2: 3 stars, +90 coins\n");
    // Each three-star pass adds a minute of the one coin plant's pay, 1039, and each
    // level's album page, complete, two minutes.
    EXPECT_EQ(LogCount("album page Level 1 complete: +2078"), 1);
    EXPECT_EQ(LogCount("album page Level 2 complete: +2078"), 1);
    EXPECT_EQ(CoinManager::coin().ToString(), std::to_string(2 * (90 + 1039) + AlbumPaid()));
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(BotPlay, WithoutALevelCountItPlaysEveryLevelOnce) {
    Start();
    testing::internal::CaptureStdout();
    gw::GameRun run(S());
    EXPECT_EQ(gw::RunBot(run, gw::Options{}), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    // The bot prints one line per level, so counting newlines counts the levels played without
    // fixing the stars or coins of each.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), LevelManager::levelTotalNum);
    EXPECT_EQ(LevelManager::curLevelNum, 1);  // round the list and back to the start
    EXPECT_EQ(Exceptions(), 0);
}

// With accuracy 0 each level still ends and pays 10 coins with no stars, and RunBot() still
// returns 0: a poor result is not a failed run. Two levels give 10 + 10 = 20.
TEST_F(BotPlay, AccuracyAndTheNumberOfLevels) {
    Start();
    gw::Options options;
    options.accuracy = 0.0;
    options.levels = 2;
    testing::internal::CaptureStdout();
    gw::GameRun run(S());
    EXPECT_EQ(gw::RunBot(run, options), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "level 1: 0 stars, +10 coins\nlevel 2: 0 stars, +10 coins\n");
    EXPECT_EQ(CoinManager::coin().ToString(), "20");
}

TEST_F(BotPlay, AShoppingBotBuysTheCheapestItCanAfterEachPass) {
    Start();
    gw::Options options;
    options.levels = 3;
    options.shop = true;
    testing::internal::CaptureStdout();
    gw::GameRun run(S());
    EXPECT_EQ(gw::RunBot(run, options), 0);
    // Its lines stay those of a bot that buys nothing.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "level 1: 3 stars, +90 coins\nlevel 2: 3 stars, +90 coins\n"
              "level 3: 3 stars, +90 coins\n");
    // Every pass's reward and town bonus landed once; what is left is what was not spent.
    int spent = 0, bonuses = 0;
    for (const std::string& line : Log()) {
        if (line.rfind("bot: bought ", 0) == 0)
            spent += std::stoi(line.substr(line.rfind(" for ") + 5));
        if (line.rfind("townBonus", 0) == 0) bonuses += std::stoi(line.substr(9));
    }
    EXPECT_GT(bonuses, 3 * 1039 - 1);  // the bought speed and pay raise the later ones
    EXPECT_EQ(CoinManager::coin().ToString(),
              std::to_string(3 * 90 + bonuses + AlbumPaid() - spent));
    int levelsBought = 0;
    for (DataType type : kDataTypes) levelsBought += DataManager::GetData(type)->level;
    EXPECT_EQ(levelsBought, 3 + LogCount("bot: bought "));
    EXPECT_GT(LogCount("bot: bought "), 2);
    EXPECT_FALSE(Shown("upgradePanel"));
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(BotPlay, WithoutShoppingItBuysNothing) {
    Start();
    gw::Options options;
    options.levels = 3;
    testing::internal::CaptureStdout();
    gw::GameRun run(S());
    EXPECT_EQ(gw::RunBot(run, options), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(LogCount("bot: bought "), 0);
    EXPECT_EQ(CoinManager::coin().ToString(), std::to_string(3 * (90 + 1039) + AlbumPaid()));
}

}  // namespace
}  // namespace flow
