// The game flow's speed, headless: the bot playing a whole level (eight visitors, the
// pass panel, Next, the coins landing), and one frame of the play scene with eight
// visitors, every screen built and twenty coins in the air.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "app/Bot.h"
#include "app/GameRun.h"
#include "engine/core/Log.h"
#include "engine/platform/AdsBridge.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Scene.h"
#include "game/content/GameScene.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PlayerController.h"
#include "game/core/UIManager.h"
#include "game/economy/CoinManager.h"
#include "game/economy/KeyPool.h"
#include "game/services/VibratorManager.h"

#include "bench/QuietGame.h"

namespace {

// A fresh process with the game scene built and its first frames run.
struct Game : QuietGame {
    bench::QuietAds ads;
    std::unique_ptr<gw::Scene> scene;

    Game() {
        gw::SetAds(&ads);
        scene = std::make_unique<gw::Scene>();
        gw::BuildGameScene(*scene);
        scene->Step();
        scene->Step();
    }
    ~Game() {
        scene.reset();
        gw::SetAds(nullptr);
    }
};

// The bot's report lines go nowhere while it is timed.
class SilentStdout {
public:
    SilentStdout() : saved_(dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~SilentStdout() {
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

void BM_BotPlaysOneLevel(benchmark::State& state) {
    Game game;
    gw::Options options;
    options.levels = 1;
    {
        SilentStdout silent;
        gw::GameRun run(*game.scene);
        for (auto _ : state) benchmark::DoNotOptimize(gw::RunBot(run, options));
    }
    state.SetLabel("wall time per level");
}
BENCHMARK(BM_BotPlaysOneLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlayFrameWithCoinsInTheAir(benchmark::State& state) {
    Game game;
    gw::Scene& scene = *game.scene;
    UIManager& ui = *UIManager::instance;
    ui.playBtn->Click();
    for (int i = 0; i < 60; ++i) scene.Step();
    ui.okBtn->Click();
    scene.Step();
    KeyPool& pool = *KeyPool::Instance;
    const glm::vec3 from = ui.claimx2Btn->Object().Position();
    const glm::vec3 to = ui.coinImage->Object().Position();
    int frame = 0;
    for (auto _ : state) {
        // A new flight every half second keeps all twenty coins flying.
        if (frame++ % 30 == 0) {
            state.PauseTiming();
            pool.Show(from, to, 20, 20);
            state.ResumeTiming();
        }
        scene.Step();
    }
    state.SetLabel("8 visitors, all screens, 20 coins");
}
BENCHMARK(BM_PlayFrameWithCoinsInTheAir)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
void BM_CreateLevelScene(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        LevelManager::instance->InstantiateNewLevel(1);
        game.scene->RunDeferredDestroys();
    }
}
BENCHMARK(BM_CreateLevelScene)->Unit(benchmark::kMillisecond);
}  // namespace
