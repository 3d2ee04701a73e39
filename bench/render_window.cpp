// The window's costs beside a bare SDL2 window that clears and swaps: time from process
// start to the first frame (reported on a pipe, GATEWATCH_FIRST_FRAME_FD), peak memory, frame time
// at 1080x1920, and heap allocations per frame once the scene is built. Needs a display: run it
// under
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/bench_render_window
// This program is also the bare window itself, when started with --bare-window.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/DemoScene.h"
#include "bench/QuietGame.h"
#include "engine/core/Log.h"
#include "engine/render/Portraits.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameScene.h"

#include "bench/BareWindow.h"
#include "bench/CountingAllocator.h"

using counting::allocations;

namespace {

using bare::ChildRun;
using bare::GatewatchPath;
using bare::HaveDisplay;
using bare::RunChild;
using bare::SelfPath;

constexpr int kWidth = 1080, kHeight = 1920;

// Start to first frame, with the peak memory of the process and the time to its end.
void Startup(benchmark::State& state, const std::vector<std::string>& args) {
    if (!HaveDisplay(state)) return;
    long peak = 0;
    double fastest = 1e9,
           exits = 0.0;  // the least disturbed run is the fairer figure on a busy machine
    for (auto _ : state) {
        ChildRun run = RunChild(args);
        if (!run.Ok()) {
            state.SkipWithError("the program did not show a frame");
            return;
        }
        state.SetIterationTime(run.firstFrame);
        peak = std::max(peak, run.peakKilobytes);
        fastest = std::min(fastest, run.firstFrame);
        exits += run.exit;
    }
    state.counters["peak_rss_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["fastest_ms"] = fastest * 1000.0;
    state.counters["to_exit_ms"] = exits * 1000.0 / static_cast<double>(state.iterations());
}

void BM_StartupBareWindow(benchmark::State& state) {
    Startup(state, {SelfPath(), "--bare-window", "1080x1920"});
}

void BM_StartupDemo(benchmark::State& state) {
    const std::string data =
        (std::filesystem::temp_directory_path() / ("gatewatch-bench-" + std::to_string(getpid())))
            .string();
    Startup(state, {GatewatchPath(), "--demo", "--size", "1080x1920", "--frames", "1", "--data-dir",
                    data});
}

void BM_FrameBareWindow(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    gw::SdlWindow window;
    std::string error;
    if (!window.Open({"bare", kWidth, kHeight, false, false}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) bare::ClearAndSwap(window);
}

// A window with the renderer ready in it for a frame benchmark, or the benchmark skipped.
bool OpenRenderer(benchmark::State& state, gw::SdlWindow& window, gw::GlRenderer& renderer,
                  const gw::WindowSettings& settings) {
    if (!HaveDisplay(state)) return false;
    std::string error;
    if (!window.Open(settings, error) || !renderer.Init(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    gw::SetPortraits(&renderer.Portraits());
    return true;
}

// The demo with 20 drifting sprites and its meshes, stepped and drawn each frame.
void BM_FrameDemo(benchmark::State& state) {
    gw::SetLogQuiet(true);
    gw::SdlWindow window;
    gw::GlRenderer renderer;
    if (!OpenRenderer(state, window, renderer, {"demo", kWidth, kHeight, false, false})) return;
    {
        gw::Scene scene;
        gw::BuildDemoScene(scene, gw::DemoSettings{20});
        const glm::ivec2 size = window.DrawableSize();
        for (int i = 0; i < 30; ++i) {  // warm up: uploads, glyphs, portraits
            scene.Step();
            renderer.Draw(scene, size.x, size.y);
            window.Swap();
        }
        long long stepAllocations = 0, drawAllocations = 0;
        for (auto _ : state) {
            long long before = allocations.load();
            scene.Step();
            long long stepped = allocations.load();
            renderer.Draw(scene, size.x, size.y);
            drawAllocations += allocations.load() - stepped;
            stepAllocations += stepped - before;
            window.Swap();
            glFinish();
        }
        const double frames = static_cast<double>(state.iterations());
        state.counters["allocs_per_step"] = static_cast<double>(stepAllocations) / frames;
        state.counters["allocs_per_draw"] = static_cast<double>(drawAllocations) / frames;
        state.counters["mesh_draws"] = renderer.LastStats().meshDraws;
        state.counters["ui_batches"] = renderer.LastStats().uiBatches;
    }
    gw::SetPortraits(nullptr);
}

// Level 1 in play in a window of the browser test's size (540x960): Play and OK
// pressed, the queue at the desk, stepped and drawn each frame. The browser benchmark
// (bench/web_page.mjs) times the same in headless chromium.
void BM_FrameLevelInPlay(benchmark::State& state) {
    gw::SdlWindow window;
    gw::GlRenderer renderer;
    if (!OpenRenderer(state, window, renderer, {"level", 540, 960, false, false})) return;
    {
        QuietGame quiet;
        gw::Scene scene;
        gw::BuildGameScene(scene);
        const glm::ivec2 size = window.DrawableSize();
        const auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                scene.Step();
                renderer.Draw(scene, size.x, size.y);
                window.Swap();
            }
        };
        const auto press = [&](const char* name) {
            gw::SceneObject* o = scene.FindAny(name);
            auto* rect = o ? o->Get<gw::RectTransform>() : nullptr;
            if (!rect) return false;
            scene.input.PointerDown(rect->ScreenRect().Center());
            frames(1);
            scene.input.PointerUp(rect->ScreenRect().Center());
            frames(1);
            return true;
        };
        frames(30);
        if (gw::SceneObject* signIn = scene.FindAny("signInBtn");
            signIn && signIn->ActiveInHierarchy())
            press("signInBtn"), frames(90);
        if (!press("playBtn") || (frames(60), !press("okBtn"))) {
            state.SkipWithError("the level could not be started");
        } else {
            frames(30);
            for (auto _ : state) {
                scene.Step();
                renderer.Draw(scene, size.x, size.y);
                window.Swap();
                glFinish();
            }
            state.counters["mesh_draws"] = renderer.LastStats().meshDraws;
        }
    }
    gw::SetPortraits(nullptr);
}

BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupDemo)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameBareWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameDemo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameLevelInPlay)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bare::Main(argc, argv);
}
