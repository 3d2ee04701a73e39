// Counts heap allocations per frame of a busy scene: components stepping, a repeating
// timer, a looping tween sequence, UI under a held pointer. The figure should be 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "bench/CountingAllocator.h"

using counting::allocations;

namespace {

// Each update writes the object's rotation, so every step carries a hundred changed transforms,
// not just a hundred idle calls.
class Spinner : public gw::Component {
protected:
    void OnUpdate() override {
        Object().SetLocalEuler(Object().LocalEuler() + glm::vec3(0, 1, 0));
    }
};

void BuildBusyScene(gw::Scene& scene) {
    for (int i = 0; i < 100; ++i) scene.CreateObject("spinner")->Add<Spinner>();
    gw::SceneObject* canvas = scene.CreateObject("Canvas");
    canvas->Add<gw::Canvas>();
    canvas->Add<gw::RectTransform>()->sizeDelta = gw::kReferenceCanvas;
    for (int i = 0; i < 30; ++i) {
        gw::SceneObject* b = canvas->AddChild("button");
        b->Add<gw::RectTransform>();
        b->Add<gw::Image>();
        b->Add<gw::Button>();
    }
    auto controller = std::make_shared<gw::AnimatorController>();
    controller->AddState("idle");
    // State 0 is "idle", the only state added, so "blink" leads back to it from any state.
    controller->OnTrigger(gw::AnimTransition::kAnyState, 0, "blink");
    scene.CreateObject("animated")->Add<gw::Animator>()->controller = controller;
    int ticks = 0;
    scene.timers.Every(0.5f, nullptr, [&ticks] { ++ticks; });
    gw::SceneObject* label = scene.CreateObject("label");
    gw::TweenHandle seq = scene.tweens.Sequence(label);
    // Shrinks to half size, then grows back, half a second each; looping without end keeps the
    // tween alive however many frames are timed.
    seq.Append(scene.tweens.Scale(*label, glm::vec3(0.5f), 0.5f))
        .Append(scene.tweens.Scale(*label, glm::vec3(1.0f), 0.5f))
        .SetLoops(-1);
    // No release follows, so the pointer stays down through the warm-up and every timed frame.
    scene.input.PointerDown({540, 960});
}

void BM_AllocationsPerBusyFrame(benchmark::State& state) {
    gw::Scene scene;
    BuildBusyScene(scene);
    // At 60 steps a second this is two seconds: about four timer ticks and two full tween loops.
    for (int i = 0; i < 120; ++i) scene.Step();  // warm up: every list at its size
    // The counter is a running total; reading it here leaves scene building and warm-up out of the
    // difference.
    long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        scene.Step();
        ++frames;
    }
    // Dividing as doubles keeps rare allocations visible: 1 in 1000 frames reports 0.001, not 0.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_AllocationsPerBusyFrame);

}  // namespace
