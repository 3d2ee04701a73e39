// The bot on the choice levels: the passing answer with its accuracy, and never the same
// wrong answer twice, so it always gets through.
#include <string>

#include <gtest/gtest.h>

#include "app/Bot.h"
#include "app/GameRun.h"
#include "tests/choice/ChoiceFixture.h"

namespace choice_test {
namespace {

using BotChoice = ChoiceTest;

TEST_F(BotChoice, TheBotPassesEveryChoiceLevelWithTheAnswersItsAccuracyGives) {
    struct Case {
        double accuracy;
        int fails;  // wrong answers before the pass
    };
    for (Case c : {Case{1.0, 0}, Case{0.0, 2}}) {
        for (int level : {4, 8, 12, 16, 20, 24}) {
            SCOPED_TRACE("accuracy " + std::to_string(c.accuracy) + ", level " +
                         std::to_string(level));
            prefs = gw::MemoryPrefStore();
            Start(level, level);
            gw::Options options;
            options.accuracy = c.accuracy;
            options.levels = 1;
            testing::internal::CaptureStdout();
            gw::GameRun run(*scene);
            EXPECT_EQ(gw::RunBot(run, options), 0);
            EXPECT_EQ(testing::internal::GetCapturedStdout(),
                      "level " + std::to_string(level) + ": 3 stars, +90 coins\n");
            EXPECT_EQ(LogLines("失败============================"), c.fails);
            EXPECT_EQ(LogLines("过关============================"), 1);
            EXPECT_EQ(Exceptions(), 0);
            scene.reset();
            log.clear();
            NewSession();
        }
    }
}

}  // namespace
}  // namespace choice_test
