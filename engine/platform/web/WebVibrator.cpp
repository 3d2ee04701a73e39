/*
 * Turns vibration requests into the alternating patterns navigator.vibrate takes. Requests end in
 * Play(), which hands the pattern over and notes when it will be finished. A repeating waveform
 * also leaves its looped part in repeat_, and Update() plays that once the noted time has passed,
 * so repeats depend on Update() being called regularly.
 */
#include "engine/platform/web/WebVibrator.h"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace gw {
namespace {

constexpr int64_t kLongest = 60000;  // ms; a browser may refuse longer patterns

EM_JS(int, CanVibrate, (), { return typeof navigator.vibrate === "function" ? 1 : 0; });

// The pointer is a byte address, so >> 2 turns it into an index into the 32-bit heap view.
EM_JS(void, VibratePattern, (const int* steps, int count), {
    navigator.vibrate(Array.from(HEAP32.subarray(steps >> 2, (steps >> 2) + count)));
});

int Clamped(int64_t ms) {
    return static_cast<int>(std::clamp<int64_t>(ms, 0, kLongest));
}

// A phone's waveform (steps of a time and an amplitude, 0 for off) from step `begin` as
// the browser's pattern, which alternates vibrating and pausing, starting with vibrating.
std::vector<int> BrowserPattern(const std::vector<int64_t>& timings,
                                const std::vector<int>& amplitudes, size_t begin) {
    // Even positions vibrate and odd ones pause. Timings {0, 100, 50, 200} with amplitudes {0,
    // 255, 0, 255} first give {0, 0, 100, 50, 200}; dropping the empty leading pair leaves {100,
    // 50, 200}.
    std::vector<int> pattern;
    for (size_t i = begin; i < timings.size(); ++i) {
        const bool on = amplitudes[i] != 0;
        if (pattern.empty() && !on) pattern.push_back(0);
        const bool lastOn = pattern.size() % 2 == 1;
        if (pattern.empty() || lastOn != on) pattern.push_back(0);
        // Neighbouring steps in the same state share one entry: 40000 and 30000 ms of vibration
        // add up to 70000 and are capped at 60000.
        pattern.back() = Clamped(int64_t{pattern.back()} + timings[i]);
    }
    // A waveform that starts with a pause of nothing starts with its first vibration.
    if (pattern.size() > 2 && pattern[0] == 0 && pattern[1] == 0)
        pattern.erase(pattern.begin(), pattern.begin() + 2);
    return pattern;
}

}  // namespace

WebVibrator::WebVibrator() : present_(CanVibrate() != 0) {}

void WebVibrator::Vibrate(int64_t milliseconds) {
    OneShot(milliseconds, kDefaultAmplitude);
}

void WebVibrator::OneShot(int64_t milliseconds, int amplitude) {
    if (!present_) return;
    repeat_.clear();
    Play({amplitude == 0 ? 0 : Clamped(milliseconds)});
}

void WebVibrator::Waveform(const std::vector<int64_t>& timings, int repeat) {
    Waveform(timings, OffOnAmplitudes(timings.size()), repeat);
}

void WebVibrator::Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                           int repeat) {
    // A waveform refused here leaves the current vibration and its repeat untouched.
    if (!present_ || timings.empty() || timings.size() != amplitudes.size()) return;
    // A repeat index that is negative or past the end means the waveform plays once.
    const bool repeats = repeat >= 0 && static_cast<size_t>(repeat) < timings.size();
    repeat_ = repeats ? BrowserPattern(timings, amplitudes, static_cast<size_t>(repeat))
                      : std::vector<int>{};
    Play(BrowserPattern(timings, amplitudes, 0));
}

void WebVibrator::Play(const std::vector<int>& pattern) {
    int total = 0;
    for (int ms : pattern) total += ms;
    VibratePattern(pattern.data(), static_cast<int>(pattern.size()));
    endsAt_ = emscripten_get_now() + total;
}

void WebVibrator::Update() {
    if (!repeat_.empty() && emscripten_get_now() >= endsAt_) Play(repeat_);
}

void WebVibrator::Cancel() {
    // Without this the next Update() after the end time would start the pattern again.
    repeat_.clear();
    if (present_) Play({0});
}

}  // namespace gw
