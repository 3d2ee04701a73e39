// Start-up with sound beside start-up without: the game from a fresh data folder to its
// first frame and to its exit with --frames 1, run in turns with SDL's audio driver set to
// none that exists (no sound at all), to the system's own (ALSA; on a machine without a
// sound card the device does not open, but its driver threads run) and to SDL's dummy
// device (it opens, and the sound font loads and renders while the game starts). The
// figures are medians of the ratios within each turn, beside the bare window's start as
// the floor. Needs a display:
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/bench/bench_sound_start
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BareWindow.h"

namespace {

using bare::Median;

bare::ChildRun GameWithDriver(const char* driver, const std::filesystem::path& data) {
    if (driver)
        setenv("SDL_AUDIODRIVER", driver, 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    std::filesystem::remove_all(data);
    bare::ChildRun run = bare::RunChild(
        {bare::GatewatchPath(), "--size", "540x960", "--frames", "1", "--data-dir", data.string()});
    unsetenv("SDL_AUDIODRIVER");
    return run;
}

void BM_StartWithSoundBesideWithout(benchmark::State& state) {
    if (!bare::HaveDisplay(state)) return;
    namespace fs = std::filesystem;
    const fs::path data =
        fs::temp_directory_path() / ("gatewatch-sound-" + std::to_string(getpid()));
    std::vector<double> alsaFirst, alsaExit, dummyFirst, dummyExit, silentFirstFloor, silentMs;
    for (auto _ : state) {
        bare::ChildRun floor = bare::RunChild({bare::SelfPath(), "--bare-window", "540x960"});
        bare::ChildRun silent = GameWithDriver("no-such-driver", data);
        bare::ChildRun alsa = GameWithDriver(nullptr, data);
        bare::ChildRun dummy = GameWithDriver("dummy", data);
        if (!floor.Ok() || !silent.Ok() || !alsa.Ok() || !dummy.Ok()) {
            state.SkipWithError("a program did not show its frame");
            break;
        }
        state.SetIterationTime(dummy.firstFrame);
        alsaFirst.push_back(alsa.firstFrame / silent.firstFrame);
        alsaExit.push_back(alsa.exit / silent.exit);
        dummyFirst.push_back(dummy.firstFrame / silent.firstFrame);
        dummyExit.push_back(dummy.exit / silent.exit);
        silentFirstFloor.push_back(silent.firstFrame / floor.firstFrame);
        silentMs.push_back(silent.firstFrame * 1000.0);
    }
    fs::remove_all(data);
    state.counters["silent_first_frame_x_floor"] = Median(silentFirstFloor);
    state.counters["silent_first_frame_ms"] = Median(silentMs);
    state.counters["alsa_first_frame_x_silent"] = Median(alsaFirst);
    state.counters["alsa_exit_x_silent"] = Median(alsaExit);
    state.counters["dummy_first_frame_x_silent"] = Median(dummyFirst);
    state.counters["dummy_exit_x_silent"] = Median(dummyExit);
}
BENCHMARK(BM_StartWithSoundBesideWithout)
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (int bare = bare::BareWindowFromArgs(argc, argv); bare >= 0) return bare;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
