// Where the game plays its effects: each is asked for through the sound manager, whose
// log line names the clip (headless, nothing is heard, the lines still appear).
#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"

namespace flow {
namespace {

class GameSounds : public GameTest {
protected:
    void SetUp() override { Start(); }
    int Played(const std::string& clip) { return LogLines("AudioManager:PlaySFX" + clip); }
};

TEST_F(GameSounds, ALevelSoundsItsPressesVerdictsStarsPassAndCoins) {
    EXPECT_EQ(LogLines("AudioManager:PlayBgmGateParade"), 1);
    PlayLevel({true, false, true, true, true, true, true, true});
    EXPECT_GE(Played("button"), 2);  // Play and OK
    EXPECT_EQ(Played("right"), 7);
    EXPECT_EQ(Played("wrong"), 1);
    EXPECT_EQ(Played("pass"), 1);
    Seconds(1.5);
    // Seven of eight: two stars, each sounds as it lights on the bar and as it lands on
    // the pass panel.
    EXPECT_EQ(Played("star"), 4);
    ASSERT_TRUE(Click("nextBtn"));
    Seconds(3.0);
    EXPECT_GT(Played("coin"), 1);  // one for each coin that lands
    EXPECT_EQ(Played("click"), 0);
}

TEST_F(GameSounds, TheSoundButtonPlaysItsOwnClickAndNotThePress) {
    ASSERT_TRUE(Click("settingBtn"));
    Seconds(0.6);
    const int presses = Played("button");
    ASSERT_TRUE(Click("soundBtn"));
    EXPECT_EQ(Played("click"), 1);
    EXPECT_EQ(Played("button"), presses);
}

}  // namespace
}  // namespace flow
