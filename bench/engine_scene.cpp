// The engine's own cost: frame steps, template copies, an empty frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/scene/Scene.h"

// The yardstick: a plain loop over the same number of virtual calls. The classes sit
// outside the anonymous namespace and there are two of them, so the compiler cannot turn
// the calls into inlined increments (which it does for a hierarchy it sees whole).
struct Plain {
    virtual ~Plain() = default;
    virtual void Step() = 0;
};
struct PlainCounter : Plain {
    int ticks = 0;
    void Step() override;
};
struct OtherPlainCounter : Plain {
    int ticks = 0;
    void Step() override;
};
void PlainCounter::Step() { benchmark::DoNotOptimize(++ticks); }
void OtherPlainCounter::Step() { benchmark::DoNotOptimize(ticks += 2); }

namespace {

class Counter : public gw::Component {
public:
    int ticks = 0;

protected:
    void OnUpdate() override { benchmark::DoNotOptimize(++ticks); }
};

constexpr int kObjects = 10000;

// Steps every item once per iteration, through a pointer the compiler cannot see through.
void StepAll(benchmark::State& state, std::vector<std::unique_ptr<Plain>>& items) {
    items.push_back(std::make_unique<OtherPlainCounter>());
    for (auto _ : state)
        for (auto& p : items) {
            Plain* plain = p.get();
            benchmark::DoNotOptimize(plain);
            plain->Step();
        }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Plain>> items;
    for (int i = 0; i < kObjects; ++i) items.push_back(std::make_unique<PlainCounter>());
    StepAll(state, items);
}
BENCHMARK(BM_PlainVirtualLoop);

// The same loop over objects that lie between other allocations, as components lie
// between their scene objects: this shows how much of a frame is the heap, not the engine.
void BM_PlainVirtualLoopScattered(benchmark::State& state) {
    std::vector<std::unique_ptr<Plain>> items;
    std::vector<std::unique_ptr<char[]>> between;
    for (int i = 0; i < kObjects; ++i) {
        between.push_back(std::make_unique<char[]>(256));
        items.push_back(std::make_unique<PlainCounter>());
    }
    StepAll(state, items);
}
BENCHMARK(BM_PlainVirtualLoopScattered);

void BM_FrameOf10000Components(benchmark::State& state) {
    gw::Scene scene;
    for (int i = 0; i < kObjects; ++i) scene.CreateObject("o")->Add<Counter>();
    scene.Step();
    for (auto _ : state) scene.Step();
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameOf10000Components);

void BM_CopyAndDestroy50ObjectTemplate(benchmark::State& state) {
    gw::Scene scene;
    gw::Template level{"Level", [](gw::SceneObject& root) {
                           for (int i = 0; i < 7; ++i) {
                               gw::SceneObject* group = root.AddChild("group");
                               group->Add<Counter>();
                               for (int k = 0; k < 6; ++k) group->AddChild("part")->Add<Counter>();
                           }
                       }};  // 1 + 7 * 7 = 50 objects
    for (auto _ : state) {
        gw::SceneObject* copy = scene.Instantiate(level);
        copy->Destroy();
        scene.RunDeferredDestroys();
    }
}
BENCHMARK(BM_CopyAndDestroy50ObjectTemplate);

void BM_EmptySceneFrame(benchmark::State& state) {
    gw::Scene scene;
    for (auto _ : state) scene.Step();
}
BENCHMARK(BM_EmptySceneFrame);

}  // namespace
