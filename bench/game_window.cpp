// The game in a window beside the bare window that clears and swaps at the same size, in
// the same run: wall and CPU time per frame of the menu and of a level in play with the
// edges the GL gets by default (plain on a software GL), each choice level with its answers
// up over its stage, a level with smooth (multisampled) edges forced (the `x_floor`
// counters are the ratios), the level's frame without its mesh pixels, its meshes or its
// overlay (where the frame goes), and the window's memory over 1, 30 and 300 levels played
// by the bot (with how often and how long the renderer handed freed memory back). A
// frame's draws, triangles and the fragments it shades (where the GL counts them) come as
// counters. Needs a display:
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/bench/bench_game_window
// With Mesa's software GL, LP_NUM_THREADS=1 keeps its drawing on one thread, so the CPU
// figures count all the work a frame costs.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Bot.h"
#include "app/GameRun.h"
#include "engine/render/Mesh.h"
#include "engine/render/Portraits.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/Constants.h"
#include "game/content/GameScene.h"
#include "game/core/LevelManager.h"
#include "game/core/UIManager.h"

#include "bench/BareWindow.h"
#include "bench/QuietGame.h"

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Per-frame wall and CPU seconds of a timed loop.
struct FrameCost {
    double wall = 0.0, cpu = 0.0;
};
std::map<std::pair<int, int>, FrameCost> floors;  // by window size

template <class Frame>
FrameCost TimeFrames(benchmark::State& state, Frame frame) {
    const double wall0 = WallSeconds(), cpu0 = CpuSeconds();
    for (auto _ : state) frame();
    const double frames = static_cast<double>(state.iterations());
    return {(WallSeconds() - wall0) / frames, (CpuSeconds() - cpu0) / frames};
}

void Report(benchmark::State& state, const FrameCost& cost, std::pair<int, int> size) {
    state.counters["wall_ms"] = cost.wall * 1000.0;
    state.counters["cpu_ms"] = cost.cpu * 1000.0;
    if (auto floor = floors.find(size); floor != floors.end()) {
        state.counters["wall_x_floor"] = cost.wall / floor->second.wall;
        state.counters["cpu_x_floor"] = cost.cpu / floor->second.cpu;
    }
}

void BM_BareWindow(benchmark::State& state) {
    if (!bare::HaveDisplay(state)) return;
    const std::pair<int, int> size{static_cast<int>(state.range(0)),
                                   static_cast<int>(state.range(1))};
    gw::SdlWindow window;
    std::string error;
    if (!window.Open({"bare", size.first, size.second, false, false}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 10; ++i) bare::ClearAndSwap(window);
    const FrameCost cost = TimeFrames(state, [&] { bare::ClearAndSwap(window); });
    floors[size] = cost;
    Report(state, cost, size);
}

// The game scene in a window of this size, built as the game builds it.
struct WindowedGame : QuietGame {
    bench::QuietAds ads;
    gw::SdlWindow window;
    gw::GlRenderer renderer;
    std::unique_ptr<gw::Scene> scene;
    std::string error;

    WindowedGame(int width, int height) {
        gw::SetAds(&ads);
        if (!window.Open({"Gatewatch", width, height, false, false}, error) ||
            !renderer.Init(error))
            return;
        gw::SetPortraits(&renderer.Portraits());
        scene = std::make_unique<gw::Scene>();
        gw::BuildGameScene(*scene);
    }
    ~WindowedGame() {
        scene.reset();
        gw::SetPortraits(nullptr);
        gw::SetAds(nullptr);
    }
    void Draw() {
        const glm::ivec2 size = window.DrawableSize();
        renderer.Draw(*scene, size.x, size.y);
        window.Swap();
        glFinish();
    }
    // A click on the button of that name, if the scene has one.
    void Click(const std::string& name) {
        if (gw::SceneObject* o = scene->FindAny(name))
            if (auto* button = o->Get<gw::Button>()) button->Click();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene->Step();
            Draw();
        }
    }
};

// The vertices of the shown mesh renderers (in view or not), and those their distinct
// meshes hold (what the meshes cost in memory).
std::pair<size_t, size_t> MeshVertices(gw::Scene& scene) {
    std::vector<gw::MeshRenderer*> renderers;
    scene.Root().GetAllInChildren(renderers);
    std::set<const gw::Mesh*> meshes;
    size_t drawn = 0, held = 0;
    for (const gw::MeshRenderer* r : renderers) {
        if (!r->visible || !r->mesh) continue;
        drawn += r->mesh->vertices.size();
        if (meshes.insert(r->mesh.get()).second) held += r->mesh->vertices.size();
    }
    return {drawn, held};
}

bool HasExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i)
        if (std::strcmp(
                reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i))),
                name) == 0)
            return true;
    return false;
}

// What one frame costs the rasteriser: the fragment shader's runs as the GL counts them
// (a software GL counts whole blocks of pixels, covered or not) and the samples that pass
// the depth test; none where the GL cannot count them.
void CountFragments(benchmark::State& state, WindowedGame& game) {
    if (!HasExtension("GL_ARB_pipeline_statistics_query")) return;
    GLuint queries[2] = {};
    glGenQueries(2, queries);
    glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, queries[0]);
    glBeginQuery(GL_SAMPLES_PASSED, queries[1]);
    game.scene->Step();
    const glm::ivec2 size = game.window.DrawableSize();
    game.renderer.Draw(*game.scene, size.x, size.y);
    glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
    glEndQuery(GL_SAMPLES_PASSED);
    game.window.Swap();
    GLuint64 shaded = 0, passed = 0;
    glGetQueryObjectui64v(queries[0], GL_QUERY_RESULT, &shaded);
    glGetQueryObjectui64v(queries[1], GL_QUERY_RESULT, &passed);
    glDeleteQueries(2, queries);
    const double pixels = static_cast<double>(size.x) * size.y;
    state.counters["fragments_shaded_x_screen"] = static_cast<double>(shaded) / pixels;
    state.counters["samples_passed_x_screen"] = static_cast<double>(passed) / pixels;
}

// The menu over the stored level (the day's sign-in taken), then whatever `reach` brings
// up; smoothEdges multisamples whatever the GL, the yardstick for what smooth edges cost;
// leftOut leaves parts of each timed frame out, to weigh them.
void GameFrames(benchmark::State& state, const std::function<void(WindowedGame&)>& reach,
                bool smoothEdges = false, gw::GlRenderer::LeftOut leftOut = {}) {
    if (!bare::HaveDisplay(state)) return;
    const std::pair<int, int> size{static_cast<int>(state.range(0)),
                                   static_cast<int>(state.range(1))};
    WindowedGame game(size.first, size.second);
    if (!game.scene) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    if (smoothEdges) game.renderer.SetMultisamples(gw::GlRenderer::kDefaultMultisamples);
    state.counters["multisamples"] = game.renderer.Multisamples();
    game.Frames(2);
    // A fresh store opens the day's sign-in over the menu: take it, as a player would.
    game.Click("signInBtn");
    game.Frames(120);
    reach(game);
    game.renderer.LeaveOut(leftOut);
    const FrameCost cost = TimeFrames(state, [&] { game.Frames(1); });
    Report(state, cost, size);
    state.counters["mesh_draws"] = game.renderer.LastStats().meshDraws;
    state.counters["mesh_triangles"] = game.renderer.LastStats().meshTriangles;
    state.counters["ui_batches"] = game.renderer.LastStats().uiBatches;
    const auto [drawn, held] = MeshVertices(*game.scene);
    state.counters["mesh_vertices"] = static_cast<double>(drawn);
    state.counters["mesh_vertices_held"] = static_cast<double>(held);
    CountFragments(state, game);
}

// The stored level in play, its queue walking up.
void PlayTheLevel(WindowedGame& game) {
    UIManager& ui = *UIManager::instance;
    ui.playBtn->Click();
    game.Frames(60);
    ui.okBtn->Click();
    game.Frames(120);
}

void BM_Menu(benchmark::State& state) {
    GameFrames(state, [](WindowedGame&) {});
}
void BM_LevelInPlay(benchmark::State& state) {
    GameFrames(state, PlayTheLevel);
}
void BM_LevelInPlaySmoothEdges(benchmark::State& state) {
    GameFrames(state, PlayTheLevel, true);
}
// A choice level (the third argument, 1 to 6) picked in the level grid, its answers up
// over its stage: the cast idles, the camera holds the level's framing.
void BM_ChoiceLevelInPlay(benchmark::State& state) {
    const int number = static_cast<int>(state.range(2));
    if (!LevelManager::IsChoiceLevelNum(4 * number)) {
        state.SkipWithError("that grid cell holds no choice level");
        return;
    }
    GameFrames(state, [number](WindowedGame& game) {
        game.prefs.SetInt(Constants::bestLevelNum, 24);
        UIManager::instance->levelBtn->Click();
        game.Frames(30);
        game.Click("Level (" + std::to_string(4 * number) + ")");
        game.Frames(30);
        UIManager::instance->lvC1_OkBtn->Click();
        game.Frames(60);
    });
}
// Where a level's frame goes: the same frame with its meshes set up but clipped away
// before any pixel, without its meshes, and without its overlay canvas.
void BM_LevelInPlayNoMeshPixels(benchmark::State& state) {
    GameFrames(state, PlayTheLevel, false, {.meshFragments = true});
}
void BM_LevelInPlayNoMeshes(benchmark::State& state) {
    GameFrames(state, PlayTheLevel, false, {.meshes = true});
}
void BM_LevelInPlayNoOverlay(benchmark::State& state) {
    GameFrames(state, PlayTheLevel, false, {.overlay = true});
}

// The bot plays 300 levels in a window; every 30th frame is drawn (enough for every
// visitor, portrait and picture to reach the GPU).
void BM_WindowMemoryOverLevels(benchmark::State& state) {
    if (!bare::HaveDisplay(state)) return;
    WindowedGame game(540, 960);
    if (!game.scene) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    const double start = ResidentMegabytes();
    int frame = 0;
    // The frames that handed freed memory back, and what that cost them.
    std::vector<double> givingBack;
    gw::GameRun run(*game.scene);
    run.SetAfterStep([&] {
        if (++frame % 30 != 0) return;
        game.Draw();
        if (const double ms = game.renderer.LastStats().memoryGivenBackMs; ms > 0.0)
            givingBack.push_back(ms);
    });
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    std::freopen("/dev/null", "w", stdout);  // the bot's report lines
    for (auto _ : state) {
        for (const auto& [levels, counter] :
             {std::pair{1, "MB_after_1"}, std::pair{29, "MB_after_30"},
              std::pair{270, "MB_after_300"}}) {
            gw::Options options;
            options.levels = levels;
            gw::RunBot(run, options);
            state.counters[counter] = ResidentMegabytes();
        }
    }
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    state.counters["MB_at_start"] = start;
    state.counters["give_backs"] = static_cast<double>(givingBack.size());
    if (!givingBack.empty()) {
        state.counters["give_back_ms_median"] = bare::Median(givingBack);
        state.counters["give_back_ms_max"] =
            *std::max_element(givingBack.begin(), givingBack.end());
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({1080, 1920})
        ->Args({540, 960})
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0)
        ->UseRealTime();
}

BENCHMARK(BM_BareWindow)->Apply(Sizes);
BENCHMARK(BM_Menu)->Apply(Sizes);
BENCHMARK(BM_LevelInPlay)->Apply(Sizes);
BENCHMARK(BM_LevelInPlaySmoothEdges)->Apply(Sizes);
BENCHMARK(BM_LevelInPlayNoMeshPixels)->Apply(Sizes);
BENCHMARK(BM_LevelInPlayNoMeshes)->Apply(Sizes);
BENCHMARK(BM_LevelInPlayNoOverlay)->Apply(Sizes);
BENCHMARK(BM_ChoiceLevelInPlay)
    ->ArgsProduct({{1080}, {1920}, benchmark::CreateDenseRange(1, 6, 1)})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();
BENCHMARK(BM_WindowMemoryOverLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
