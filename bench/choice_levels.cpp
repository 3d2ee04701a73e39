// What a choice level costs: building a copy of its scene (three copies are made in the
// frame a choice level is picked in the level grid), building it after another choice
// level, and a frame of its busiest outcome.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PaintedSprite.h"
#include "game/content/choice/ChoiceLevels.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/levels/ChoiceLevel.h"

#include "BuildSettings.h"
#include "bench/QuietGame.h"

namespace {

using Quiet = QuietGame;

void BM_InstantiateChoiceLevel(benchmark::State& state) {
    Quiet quiet;
    const gw::Template level = MakeChoiceLevel(static_cast<int>(state.range(0)));
    gw::Scene scene;
    for (auto _ : state) {
        gw::SceneObject* copy = scene.Instantiate(level);
        benchmark::DoNotOptimize(copy);
        copy->Destroy();
        scene.RunDeferredDestroys();
    }
}
BENCHMARK(BM_InstantiateChoiceLevel)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// A copy of the level built after another choice level was played: what playing the six
// in turn costs each (its props, stage set and pictures are made again, its cast is kept).
// The second argument 1 makes pictures as a window does: later, from the baked file, at
// their first draw (about 10-50 us each), not while the level is built.
void BM_InstantiateChoiceLevelAfterAnother(benchmark::State& state) {
    Quiet quiet;
    const bool asAWindow = state.range(1) == 1;
    if (asAWindow) {
        gw::SetPainting(gw::Painting::Later);
        gw::UseBakedSprites(gw::settings::kBakedSprites);
    }
    const int number = static_cast<int>(state.range(0));
    const gw::Template level = MakeChoiceLevel(number);
    const gw::Template other = MakeChoiceLevel(number % 6 + 1);
    gw::Scene scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Instantiate(other)->Destroy();
        scene.RunDeferredDestroys();
        state.ResumeTiming();
        gw::SceneObject* copy = scene.Instantiate(level);
        benchmark::DoNotOptimize(copy);
        copy->Destroy();
        scene.RunDeferredDestroys();
    }
    if (asAWindow) {
        gw::StopUsingBakedSprites();
        gw::SetPainting(gw::Painting::AtOnce);
    }
}
BENCHMARK(BM_InstantiateChoiceLevelAfterAnother)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 6, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// LvC1's first answer: the cow runs, four characters animate, a plane crosses the sky.
void BM_ChoiceOutcomeFrame(benchmark::State& state) {
    Quiet quiet;
    gw::Scene scene;
    gw::SceneObject* copy = scene.Instantiate(MakeChoiceLevel(1));
    auto* level = copy->Get<ChoiceLevel>();
    for (const ChoiceCue& cue : level->playback->script.answers[0].cues) level->RunCue(cue);
    for (auto _ : state) scene.Step();
}
BENCHMARK(BM_ChoiceOutcomeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
