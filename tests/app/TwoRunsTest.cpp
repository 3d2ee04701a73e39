// Two runs of the game in one process, one after another and side by side: each keeps its
// own wallet, level, game state and listeners, with no reset between them.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Bot.h"
#include "app/GameRun.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PrefStore.h"
#include "engine/ui/PaintedSprite.h"
#include "game/Constants.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/UIManager.h"
#include "game/economy/CoinManager.h"

namespace gw::test {
namespace {

// A device of its own for each run: its store and its clock.
class OwnDevice : public Platform {
public:
    mutable MemoryPrefStore store;
    mutable ManualClock clock{DateTime{2026, 3, 2, 10, 0, 0}};

    void AttachScene(Scene&) override {}
    void Frame(float realSeconds) override { clock.Advance(realSeconds); }
    void FirstFrameShown() override {}
    PlatformServices Services() const override { return {&store, &clock}; }
};

// What a run shows of itself, read in its own session.
struct Seen {
    GameState state;
    int level;
    std::string coins;
    size_t changeListeners;
    bool hasUi;
};

Seen SeenIn(GameRun& run) {
    const Session::Use in(run.GetSession());
    return {GameManager::gameState, LevelManager::curLevelNum, CoinManager::coin().ToString(),
            EventCenter::ListenerCount(EventCenterType::Change),
            UIManager::instance.Get() != nullptr};
}

// The bot's line for the one level it passes.
std::string PlayOneLevel(GameRun& run) {
    Options options;
    options.levels = 1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunBot(run, options), 0);
    return testing::internal::GetCapturedStdout();
}

class TwoRuns : public ::testing::Test {
protected:
    TwoRuns() {
        SetPainting(Painting::Never);
        SetLogQuiet(true);
    }
    ~TwoRuns() override { SetLogQuiet(false); }
    OwnDevice firstDevice, secondDevice;
};

TEST_F(TwoRuns, OneAfterAnotherEachStartsAsANewProcessWould) {
    std::string firstLine;
    {
        GameRun first(Options{}, &firstDevice);
        firstLine = PlayOneLevel(first);
        const Seen after = SeenIn(first);
        EXPECT_EQ(after.level, 2);
        EXPECT_NE(after.coins, "0");
    }
    GameRun second(Options{}, &secondDevice);
    const Seen fresh = SeenIn(second);
    EXPECT_EQ(fresh.state, GameState::Menu);
    EXPECT_EQ(fresh.level, 1);
    EXPECT_EQ(fresh.coins, "0");  // the wallet loads the new store, not the last run's balance
    EXPECT_TRUE(fresh.hasUi);
    // The same seed on an empty store plays the same level the same way.
    EXPECT_EQ(PlayOneLevel(second), firstLine);
    EXPECT_EQ(SeenIn(second).coins, secondDevice.store.GetString(CoinManager::coinKey));
}

TEST_F(TwoRuns, SideBySideEachStepsAndPlaysInItsOwnSession) {
    auto first = std::make_unique<GameRun>(Options{}, &firstDevice);
    auto second = std::make_unique<GameRun>(Options{}, &secondDevice);
    const size_t listeners = SeenIn(*first).changeListeners;
    EXPECT_EQ(SeenIn(*second).changeListeners, listeners);  // not both scenes' in one table
    for (int frame = 0; frame < 60; ++frame) {
        first->Step();
        second->Step();
    }
    const std::string firstLine = PlayOneLevel(*first);
    const Seen played = SeenIn(*first);
    const Seen waiting = SeenIn(*second);
    EXPECT_EQ(played.level, 2);
    EXPECT_EQ(waiting.level, 1);
    EXPECT_EQ(waiting.state, GameState::Menu);
    EXPECT_NE(played.coins, waiting.coins);
    EXPECT_EQ(played.coins, firstDevice.store.GetString(CoinManager::coinKey));
    EXPECT_EQ(secondDevice.store.GetInt(Constants::savedLevelNum), 1);
    EXPECT_EQ(PlayOneLevel(*second), firstLine);
    EXPECT_EQ(SeenIn(*second).level, 2);
    // The first run ends before the second: the second goes on in its own session.
    first.reset();
    second->Step(10);
    EXPECT_EQ(SeenIn(*second).level, 2);
    EXPECT_TRUE(SeenIn(*second).hasUi);
}

}  // namespace
}  // namespace gw::test
