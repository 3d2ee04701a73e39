// The window's costs beside a bare SDL2 window that clears and swaps: time from process
// start to the first frame (reported on a pipe, GATEWATCH_FIRST_FRAME_FD), peak memory, frame time
// at 1080x1920, and heap allocations per frame once the scene is built. Needs a display: run it
// under
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/bench_render_window
// This program is also the bare window itself, when started with --bare-window.
#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/DemoScene.h"
#include "engine/platform/Log.h"
#include "engine/render/Portraits.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/scene/Scene.h"

// Every heap allocation of the process is counted. (GCC takes the free() in the
// replaced delete for a mismatch with the replaced new, which is malloc underneath.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// The bare window: SDL2, an OpenGL 3.3 core context, one clear and one swap.
int BareWindow() {
    gw::SdlWindow window;
    std::string error;
    if (!window.Open({"bare", kWidth, kHeight, false, false}, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    window.Swap();
    glFinish();
    // The first frame is on screen: tell the benchmark, as gatewatch does.
    if (const char* fd = std::getenv("GATEWATCH_FIRST_FRAME_FD");
        fd && write(std::atoi(fd), "1", 1) < 0)
        return 1;
    return 0;
}

std::string SelfPath() {
    char path[4096] = {};
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

// The game beside this program, or one folder up (benchmarks build into bench/).
std::string GatewatchPath() {
    std::string dir = SelfPath().substr(0, SelfPath().rfind('/'));
    for (int up = 0; up < 2; ++up) {
        std::string candidate = dir + "/gatewatch";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        dir = dir.substr(0, dir.rfind('/'));
    }
    return "gatewatch";
}

struct ChildRun {
    double firstFrame = 0.0;  // seconds from the start to the first frame shown
    double exit = 0.0;        // seconds from the start to the end of the process
    long peakKilobytes = 0;
    int status = -1;
};

// Starts a program with a pipe on descriptor 3 on which it reports its first frame.
ChildRun RunChild(const std::vector<std::string>& args) {
    ChildRun run;
    int report[2];
    if (pipe(report) != 0) return run;
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env = {"GATEWATCH_FIRST_FRAME_FD=3"};
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, report[1], 3);
    const auto start = std::chrono::steady_clock::now();
    const auto since = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        close(report[1]);
        char byte = 0;
        if (read(report[0], &byte, 1) == 1) run.firstFrame = since();
        rusage usage{};
        wait4(pid, &run.status, 0, &usage);
        run.exit = since();
        run.peakKilobytes = usage.ru_maxrss;
    } else {
        close(report[1]);
    }
    close(report[0]);
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

bool HaveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("no DISPLAY: run under xvfb-run");
    return false;
}

// Start to first frame, with the peak memory of the process and the time to its end.
void Startup(benchmark::State& state, const std::vector<std::string>& args) {
    if (!HaveDisplay(state)) return;
    long peak = 0;
    double fastest = 1e9,
           exits = 0.0;  // the least disturbed run is the fairer figure on a busy machine
    for (auto _ : state) {
        ChildRun run = RunChild(args);
        if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0 || run.firstFrame <= 0.0) {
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
    Startup(state, {SelfPath(), "--bare-window"});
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
    for (auto _ : state) {
        glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        window.Swap();
        glFinish();
    }
}

// The demo with 20 drifting sprites and its meshes, stepped and drawn each frame.
void BM_FrameDemo(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    gw::SetLogQuiet(true);
    gw::SdlWindow window;
    std::string error;
    if (!window.Open({"demo", kWidth, kHeight, false, false}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    gw::GlRenderer renderer;
    if (!renderer.Init(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    gw::SetPortraits(&renderer.Portraits());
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

BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupDemo)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameBareWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameDemo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0) return BareWindow();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
