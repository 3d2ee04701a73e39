// How long a verdict's sound waits before the device takes its first sample: the game
// steps at 60 frames a second and, after each step, tops the device's queue up to its
// target; the effect asked for in a step is mixed at the end of what already waits. For
// each queue target (0: the game's own, which follows the frames), over eight seconds of frames
// paced like the window's, with a verdict every ninth frame: the median and longest wait in frames
// of sound (and in ms), and the steps that found the queue run dry (a dry queue is a gap the player
// hears). SDL's dummy driver takes the sound at the device's pace where there is no sound card;
// SDL_AUDIODRIVER picks another.
//
//   build/bench/bench_sound_latency
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/sdl/SdlSoundDevice.h"
#include "engine/scene/Scene.h"

namespace {

void BM_VerdictToFirstSample(benchmark::State& state) {
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    gw::SdlSoundDevice device;
    if (!device.Open()) {
        state.SkipWithError("no sound device");
        return;
    }
    // 0 stands for the game's own way: the target follows the frames (SdlSoundDevice.h).
    if (state.range(0) > 0) device.SetQueueTarget(static_cast<size_t>(state.range(0)));
    gw::Scene scene;
    auto* source = scene.CreateObject("effects")->Add<gw::AudioSource>();
    auto verdict = std::make_shared<gw::AudioClip>();
    verdict->samples.assign(2 * gw::AudioClip::kRate / 5, 0.1f);

    std::vector<double> waits;
    int dry = 0;
    for (auto _ : state) {
        waits.clear();
        dry = 0;
        using Clock = std::chrono::steady_clock;
        const auto step = std::chrono::microseconds(16667);
        auto next = Clock::now();
        device.Pump();
        for (int frame = 1; frame <= 8 * 60; ++frame) {
            next += step;
            std::this_thread::sleep_until(next);
            const size_t queued = device.QueuedFrames();
            if (queued == 0) ++dry;
            if (frame % 9 == 0) {
                source->PlayOneShot(verdict);
                waits.push_back(static_cast<double>(queued));
            }
            device.Pump();
        }
    }
    gw::AudioMixer::Instance().Clear();
    std::sort(waits.begin(), waits.end());
    const double median = waits[waits.size() / 2], longest = waits.back();
    state.counters["median_frames"] = median;
    state.counters["max_frames"] = longest;
    state.counters["median_ms"] = 1000.0 * median / gw::AudioClip::kRate;
    state.counters["max_ms"] = 1000.0 * longest / gw::AudioClip::kRate;
    state.counters["dry_steps"] = dry;
    state.counters["target_at_end"] = static_cast<double>(device.QueueTarget());
}
BENCHMARK(BM_VerdictToFirstSample)
    ->Arg(0)
    ->Arg(3072)
    ->Arg(gw::SdlSoundDevice::kQueuedFrames)
    ->Arg(1024)
    ->Arg(768)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
