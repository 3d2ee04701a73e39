// What the window benchmarks stand beside: the bare window (SDL2, an OpenGL 3.3 core
// context, a clear and a swap), which each window benchmark program also is when started
// with --bare-window WxH, and the plumbing to start a program and time its first frame.
#pragma once

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/sdl/SdlWindow.h"

namespace bare {

// The median of a run's figures: what a busy machine disturbs least.
inline double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}


inline void ClearAndSwap(gw::SdlWindow& window) {
    glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    window.Swap();
    glFinish();
}

// The bare window's whole life: open, one frame, report it as gatewatch does, close.
inline int BareWindow(int width, int height) {
    gw::SdlWindow window;
    std::string error;
    if (!window.Open({"bare", width, height, false, false}, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    ClearAndSwap(window);
    if (const char* fd = std::getenv("GATEWATCH_FIRST_FRAME_FD");
        fd && write(std::atoi(fd), "1", 1) < 0)
        return 1;
    return 0;
}

// "--bare-window WxH" as the first arguments: runs the bare window and returns its exit
// status; otherwise -1.
inline int BareWindowFromArgs(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--bare-window") != 0) return -1;
    int w = 1080, h = 1920;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &w, &h) != 2) return 2;
    return BareWindow(w, h);
}

// The main() of a program that is both a benchmark and the bare window it measures.
inline int Main(int argc, char** argv) {
    if (int status = BareWindowFromArgs(argc, argv); status >= 0) return status;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

inline std::string SelfPath() {
    char path[4096] = {};
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

// $GATEWATCH_BIN (another build to compare with), else the game beside this program or
// one folder up (benchmarks build into bench/).
inline std::string GatewatchPath() {
    if (const char* bin = std::getenv("GATEWATCH_BIN"); bin && *bin) return bin;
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
    bool Ok() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0 && firstFrame > 0.0; }
};

// Starts a program with a pipe on descriptor 3 on which it reports its first frame.
inline ChildRun RunChild(const std::vector<std::string>& args) {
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
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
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

inline bool HaveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("no DISPLAY: run under xvfb-run");
    return false;
}

}  // namespace bare
