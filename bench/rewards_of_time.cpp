// The offline time keeper's tick, once a second while the game runs: it reads
// "LastDateTime", parses it, measures the time away and writes the current time back.
// Beside it, the floor: the same write of the same text without the rest. On the SQLite
// store the commit dominates; in memory the tick's own work shows.
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/BenchDir.h"
#include "bench/QuietGame.h"
#include "engine/platform/Clock.h"
#include "engine/platform/SqlitePrefStore.h"
#include "engine/scene/Scene.h"
#include "game/economy/OffLineManager.h"

namespace {

// A store of either kind, installed for the game, and a clock that moves a second a tick.
struct TickBench : QuietGame {
    BenchDir dir;
    std::unique_ptr<gw::PrefStore> sqlite;
    gw::ManualClock clock{gw::DateTime{2026, 3, 2, 10, 0, 0}};
    gw::Scene scene;
    OffLineManager* keeper = nullptr;

    explicit TickBench(bool onDisk) {
        if (onDisk) {
            sqlite = gw::SqlitePrefStore::Open(dir.Store()).store;
            gw::SetPrefs(sqlite.get());
        }
        gw::SetLocalClock(&clock);
        keeper = scene.CreateObject("OffLineManager")->Add<OffLineManager>();
        keeper->SaveTime();
    }
    ~TickBench() {
        gw::SetLocalClock(nullptr);
        gw::SetPrefs(&prefs);
    }
};

void Tick(benchmark::State& state, bool onDisk) {
    TickBench bench(onDisk);
    for (auto _ : state) {
        bench.clock.Advance(1.0);
        bench.keeper->SaveTime();
    }
}

void PlainWrite(benchmark::State& state, bool onDisk) {
    TickBench bench(onDisk);
    for (auto _ : state) {
        bench.clock.Advance(1.0);
        gw::Prefs().SetString(OffLineManager::lastDateTimeKey, bench.clock.Now().ToString());
    }
}

void BM_TickOnDisk(benchmark::State& state) { Tick(state, true); }
void BM_PlainWriteOnDisk(benchmark::State& state) { PlainWrite(state, true); }
void BM_TickInMemory(benchmark::State& state) { Tick(state, false); }
void BM_PlainWriteInMemory(benchmark::State& state) { PlainWrite(state, false); }

BENCHMARK(BM_PlainWriteOnDisk)->Iterations(5000);
BENCHMARK(BM_TickOnDisk)->Iterations(5000);
BENCHMARK(BM_PlainWriteInMemory);
BENCHMARK(BM_TickInMemory);

}  // namespace
