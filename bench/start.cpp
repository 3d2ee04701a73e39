// Start-up beside the bare window: the game from a fresh data folder to its first frame
// (reported on GATEWATCH_FIRST_FRAME_FD) and to its exit with --frames 1, and the peak
// memory of both, at the default window size. Runs come in pairs, bare window then game,
// and the figures are the medians of the pairs' ratios, which a busy machine disturbs
// least. Needs a display:
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/bench/bench_start
// GATEWATCH_BIN=path measures another build of the game beside the same floor.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BareWindow.h"

namespace {

using bare::Median;

void BM_StartBesideBareWindow(benchmark::State& state) {
    if (!bare::HaveDisplay(state)) return;
    namespace fs = std::filesystem;
    const fs::path data =
        fs::temp_directory_path() / ("gatewatch-start-" + std::to_string(getpid()));
    const std::string size = "540x960";
    std::vector<double> firstRatio, exitRatio, peakRatio, firstMs, exitMs, bareFirstMs, bareExitMs;
    double peakMb = 0.0, barePeakMb = 0.0;
    for (auto _ : state) {
        bare::ChildRun floor = bare::RunChild({bare::SelfPath(), "--bare-window", size});
        fs::remove_all(data);  // a fresh folder: the first start of a new player
        bare::ChildRun game = bare::RunChild(
            {bare::GatewatchPath(), "--size", size, "--frames", "1", "--data-dir", data.string()});
        if (!floor.Ok() || !game.Ok()) {
            state.SkipWithError("a program did not show its frame");
            break;
        }
        state.SetIterationTime(game.firstFrame);
        firstRatio.push_back(game.firstFrame / floor.firstFrame);
        exitRatio.push_back(game.exit / floor.exit);
        peakRatio.push_back(static_cast<double>(game.peakKilobytes) /
                            static_cast<double>(floor.peakKilobytes));
        firstMs.push_back(game.firstFrame * 1000.0);
        exitMs.push_back(game.exit * 1000.0);
        bareFirstMs.push_back(floor.firstFrame * 1000.0);
        bareExitMs.push_back(floor.exit * 1000.0);
        peakMb = std::max(peakMb, static_cast<double>(game.peakKilobytes) / 1024.0);
        barePeakMb = std::max(barePeakMb, static_cast<double>(floor.peakKilobytes) / 1024.0);
    }
    fs::remove_all(data);
    state.counters["first_frame_x_floor"] = Median(firstRatio);
    state.counters["exit_x_floor"] = Median(exitRatio);
    state.counters["peak_x_floor"] = Median(peakRatio);
    state.counters["first_frame_ms"] = Median(firstMs);
    state.counters["exit_ms"] = Median(exitMs);
    state.counters["bare_first_ms"] = Median(bareFirstMs);
    state.counters["bare_exit_ms"] = Median(bareExitMs);
    state.counters["peak_MB"] = peakMb;
    state.counters["bare_peak_MB"] = barePeakMb;
}
BENCHMARK(BM_StartBesideBareWindow)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bare::Main(argc, argv);
}
