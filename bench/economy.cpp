// The idle economy's speed, headless, on the SQLite store the game saves to:
// - menu frames with all seven coin plants at the top speed (about nineteen payments a
//   second, each one saving the balance and refreshing every wallet listener: the four
//   upgrade rows, the coin label, the earners' manager), the frames with a payment and
//   those without timed apart, beside the same menu without the plants and a bare save
//   of the balance;
// - opening the upgrade screen, the first time (its rows start and bind) and again,
//   beside a plain frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AdsBridge.h"
#include "engine/platform/SqlitePrefStore.h"
#include "engine/scene/Scene.h"
#include "game/content/GameScene.h"
#include "game/core/UIManager.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DataManager.h"
#include "game/economy/IdleDemoEarner.h"
#include "game/economy/UpgradeRecords.h"

#include "bench/BenchDir.h"
#include "bench/QuietGame.h"

namespace {

// The game scene on a store file of its own, its first frames run, the sign-in taken.
struct SavedGame : QuietGame {
    BenchDir dir;
    std::unique_ptr<gw::SqlitePrefStore> store = gw::SqlitePrefStore::Open(dir.Store()).store;
    bench::QuietAds ads;
    std::unique_ptr<gw::Scene> scene;

    // On the store file, or (onDisk false) on the in-memory store, to time the game's part alone.
    explicit SavedGame(bool onDisk = true) {
        if (onDisk) gw::SetPrefs(store.get());
        gw::SetAds(&ads);
        scene = std::make_unique<gw::Scene>();
        gw::BuildGameScene(*scene);
        Steps(2);
        if (gw::SceneObject* sign = scene->FindAny("signInBtn"))
            if (auto* b = sign->Get<gw::Button>(); b && sign->ActiveInHierarchy()) b->Click();
        Steps(120);
    }
    ~SavedGame() {
        scene.reset();
        gw::SetAds(nullptr);
        gw::SetPrefs(nullptr);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) scene->Step();
    }
    // Every upgrade at its top; the rows opened once, so they listen to the wallet.
    void MaxUpgrades() {
        DataManager::GetData<SpeedData>()->level = 30;
        DataManager::GetData<PriceData>()->level = 10;
        DataManager::GetData<EarningObjectData>()->level = 6;
        DataManager::GetData<EarningObjectData>()->isunlock = true;
        UIManager::instance->ShowUpgradePanel();
        Steps(30);
        UIManager::instance->HideUpgradePanel();
        Steps(30);
        CoinManager::AddCoin(0);  // the plants show
    }
    // Plants bought at different times grow out of step: each pays in a frame of its own.
    void StaggerPlants() {
        std::vector<IdleDemoEarner*> plants;
        scene->FindAny("IdleEarners")->GetAllInChildren(plants);
        for (size_t i = 0; i < plants.size(); ++i)
            plants[i]->Object().SetLocalScale(glm::vec3(0.57f * static_cast<float>(i) / 7.0f));
    }
};

double Percentile(std::vector<double>& micros, int percent) {
    if (micros.empty()) return 0.0;
    std::sort(micros.begin(), micros.end());
    return micros[std::min(micros.size() - 1, micros.size() * static_cast<size_t>(percent) / 100)];
}

// The game's own CPU time, without the waits of the disk under the store's writes.
double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct FrameTimes {
    std::vector<double> wall, cpu;
    void Reserve() {
        wall.reserve(1 << 16);
        cpu.reserve(1 << 16);
    }
};

void ReportFrames(benchmark::State& state, FrameTimes& paying, FrameTimes& quiet) {
    state.counters["paying_frames"] = static_cast<double>(paying.wall.size());
    state.counters["paying_cpu_p50_us"] = Percentile(paying.cpu, 50);
    state.counters["paying_cpu_p99_us"] = Percentile(paying.cpu, 99);
    state.counters["paying_wall_p99_us"] = Percentile(paying.wall, 99);
    state.counters["quiet_cpu_p50_us"] = Percentile(quiet.cpu, 50);
    state.counters["quiet_cpu_p99_us"] = Percentile(quiet.cpu, 99);
}

// Frames of the menu, each timed and filed by whether the balance changed in it.
void TimeMenuFrames(benchmark::State& state, SavedGame& game) {
    FrameTimes paying, quiet;
    paying.Reserve();
    quiet.Reserve();
    std::string before = CoinManager::coin().ToString();
    for (auto _ : state) {
        const double cpuStart = ThreadCpuMicros();
        const auto start = std::chrono::steady_clock::now();
        game.scene->Step();
        const auto end = std::chrono::steady_clock::now();
        const double cpu = ThreadCpuMicros() - cpuStart;
        const double wall = std::chrono::duration<double, std::micro>(end - start).count();
        state.PauseTiming();
        std::string now = CoinManager::coin().ToString();
        FrameTimes& into = now != before ? paying : quiet;
        into.wall.push_back(wall);
        into.cpu.push_back(cpu);
        before = std::move(now);
        state.ResumeTiming();
    }
    ReportFrames(state, paying, quiet);
}

void BM_MenuWithSevenPlantsAtTopSpeed(benchmark::State& state) {
    SavedGame game;
    game.MaxUpgrades();
    game.StaggerPlants();
    TimeMenuFrames(state, game);
    state.SetLabel("19 payments a second, each saved");
}
BENCHMARK(BM_MenuWithSevenPlantsAtTopSpeed)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// The same on the in-memory store: the game's own part of a payment, without the disk.
void BM_MenuWithSevenPlantsInMemory(benchmark::State& state) {
    SavedGame game(false);
    game.MaxUpgrades();
    game.StaggerPlants();
    TimeMenuFrames(state, game);
    state.SetLabel("19 payments a second, in memory");
}
BENCHMARK(BM_MenuWithSevenPlantsInMemory)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// The plants shown together at launch grow in step: all seven pay in the same frame.
void BM_MenuWithSevenPlantsPayingTogether(benchmark::State& state) {
    SavedGame game;
    game.MaxUpgrades();
    TimeMenuFrames(state, game);
    state.SetLabel("7 payments in one frame, 2.6 times a second");
}
BENCHMARK(BM_MenuWithSevenPlantsPayingTogether)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// The floor: the same menu with the plants taken away.
void BM_MenuWithoutPlants(benchmark::State& state) {
    SavedGame game;
    game.MaxUpgrades();
    game.scene->FindAny("IdleEarners")->SetActive(false);
    TimeMenuFrames(state, game);
    state.SetLabel("floor: no payments");
}
BENCHMARK(BM_MenuWithoutPlants)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// The other floor: one save of the balance, as every payment makes it.
void BM_SaveTheBalance(benchmark::State& state) {
    BenchDir dir;
    auto store = gw::SqlitePrefStore::Open(dir.Store()).store;
    FrameTimes writes;
    writes.Reserve();
    int i = 0;
    for (auto _ : state) {
        const double cpuStart = ThreadCpuMicros();
        const auto start = std::chrono::steady_clock::now();
        store->SetString("coinKey", std::to_string(1000000 + 550 * i++));
        const auto end = std::chrono::steady_clock::now();
        writes.cpu.push_back(ThreadCpuMicros() - cpuStart);
        writes.wall.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    state.counters["cpu_p50_us"] = Percentile(writes.cpu, 50);
    state.counters["cpu_p99_us"] = Percentile(writes.cpu, 99);
    state.counters["wall_p99_us"] = Percentile(writes.wall, 99);
    state.SetLabel("floor: the store write alone");
}
BENCHMARK(BM_SaveTheBalance)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The upgrade screen opened on a fresh game: its rows start, bind and refresh.
void BM_OpenTheUpgradeScreenFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<SavedGame>();
        state.ResumeTiming();
        UIManager::instance->ShowUpgradePanel();
        game->scene->Step();
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.SetLabel("show + the frame its rows start in");
}
BENCHMARK(BM_OpenTheUpgradeScreenFirstTime)->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_OpenTheUpgradeScreenAgain(benchmark::State& state) {
    SavedGame game;
    UIManager::instance->ShowUpgradePanel();
    game.Steps(30);
    for (auto _ : state) {
        state.PauseTiming();
        UIManager::instance->HideUpgradePanel();
        game.Steps(30);
        state.ResumeTiming();
        UIManager::instance->ShowUpgradePanel();
        game.scene->Step();
    }
    state.SetLabel("show + one frame");
}
BENCHMARK(BM_OpenTheUpgradeScreenAgain)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The floor of both: one menu frame.
void BM_MenuFrame(benchmark::State& state) {
    SavedGame game;
    game.scene->FindAny("IdleEarners")->SetActive(false);
    for (auto _ : state) game.scene->Step();
    state.SetLabel("floor: one frame");
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
