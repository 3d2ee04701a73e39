// What an inspection level costs: building a copy of its scene with its eight visitors
// and their ID photos (made on every start, restart and pass), and the whole content
// check over the twenty-four levels.
#include <sstream>

#include <benchmark/benchmark.h>

#include "app/CheckContent.h"
#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Scene.h"
#include "game/content/levels/LevelScenes.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerController.h"

#include "bench/QuietGame.h"

namespace {

using Quiet = QuietGame;

void BM_InstantiateInspectionLevel(benchmark::State& state) {
    Quiet quiet;
    const gw::Template level = InspectionLevelTemplate(static_cast<int>(state.range(0)));
    gw::Scene scene;
    for (auto _ : state) {
        gw::SceneObject* copy = scene.Instantiate(level);
        scene.Step();  // the level starts
        benchmark::DoNotOptimize(copy);
        copy->Destroy();
        scene.RunDeferredDestroys();
    }
}
BENCHMARK(BM_InstantiateInspectionLevel)
    ->Arg(3)
    ->Arg(11)
    ->Arg(19)
    ->Arg(22)
    ->Unit(benchmark::kMillisecond);

void BM_ContentCheck(benchmark::State& state) {
    Quiet quiet;
    for (auto _ : state) {
        std::ostringstream out;
        benchmark::DoNotOptimize(gw::RunContentCheck(out));
    }
}
BENCHMARK(BM_ContentCheck)->Unit(benchmark::kMillisecond);

}  // namespace
