#include "engine/audio/ScoreSynth.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/Loudness.h"

namespace gw {
namespace {

// FluidSynth is loaded when the first synth is made, on the sound's own thread: linked
// with the program, it and the libraries it needs (GLib, PulseAudio, JACK, the sound file
// codecs) cost every start several milliseconds and megabytes before the first frame, for
// sound that starts after it. Loaded once and never closed.
struct FluidSynth {
    decltype(&fluid_set_log_function) setLogFunction = nullptr;
    decltype(&new_fluid_settings) newSettings = nullptr;
    decltype(&delete_fluid_settings) deleteSettings = nullptr;
    decltype(&fluid_settings_setnum) setNum = nullptr;
    decltype(&fluid_settings_setint) setInt = nullptr;
    decltype(&new_fluid_synth) newSynth = nullptr;
    decltype(&delete_fluid_synth) deleteSynth = nullptr;
    decltype(&fluid_synth_sfload) soundFontLoad = nullptr;
    decltype(&fluid_synth_system_reset) systemReset = nullptr;
    decltype(&fluid_synth_program_change) programChange = nullptr;
    decltype(&fluid_synth_cc) controlChange = nullptr;
    decltype(&fluid_synth_noteon) noteOn = nullptr;
    decltype(&fluid_synth_noteoff) noteOff = nullptr;
    decltype(&fluid_synth_write_float) writeFloat = nullptr;
    bool loaded = false;
};

// The library's functions, or none of them (loaded false) when it cannot be loaded.
const FluidSynth& Fluid() {
    static const FluidSynth fluid = [] {
        FluidSynth f;
        void* library = dlopen(GW_FLUIDSYNTH_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!library) return f;
        bool all = true;
        const auto find = [&](auto& function, const char* name) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            all = all && function;
        };
        find(f.setLogFunction, "fluid_set_log_function");
        find(f.newSettings, "new_fluid_settings");
        find(f.deleteSettings, "delete_fluid_settings");
        find(f.setNum, "fluid_settings_setnum");
        find(f.setInt, "fluid_settings_setint");
        find(f.newSynth, "new_fluid_synth");
        find(f.deleteSynth, "delete_fluid_synth");
        find(f.soundFontLoad, "fluid_synth_sfload");
        find(f.systemReset, "fluid_synth_system_reset");
        find(f.programChange, "fluid_synth_program_change");
        find(f.controlChange, "fluid_synth_cc");
        find(f.noteOn, "fluid_synth_noteon");
        find(f.noteOff, "fluid_synth_noteoff");
        find(f.writeFloat, "fluid_synth_write_float");
        f.loaded = all;
        return f;
    }();
    return fluid;
}

constexpr int kRate = AudioClip::kRate;
constexpr size_t kBlock = 1024;       // frames rendered at a time (and between cancel checks)
constexpr double kLoopTail = 3.0;     // seconds rendered past a loop's end and laid over its start
constexpr double kEffectTail = 1.5;   // seconds an effect may ring after its last note
constexpr double kFade = 0.12;        // seconds of fade at an effect's end, falling fast at first
constexpr double kFadeIn = 0.002;     // and at its start, so it starts without a click
constexpr double kTailFloor = -66.0;  // dBFS; an effect has ended where it stays below this
constexpr double kTruePeakCeiling = -1.0;  // dBTP; no music peaks higher
constexpr double kEffectCeiling = -2.5;    // and no effect, which sounds over the music
// FluidSynth writes its warnings to stderr; the game says what matters itself.
void SilenceSynthLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            Fluid().setLogFunction(level, nullptr, nullptr);
    });
}

struct Event {
    size_t frame;
    bool on;
    int channel, key, velocity;
};

size_t Frames(double seconds) {
    return static_cast<size_t>(std::llround(std::max(0.0, seconds) * kRate));
}

std::vector<Event> Events(const Score& score) {
    std::vector<Event> events;
    const double spb = score.SecondsPerBeat();
    for (const ScorePart& part : score.parts)
        for (const ScoreNote& n : part.notes) {
            events.push_back({Frames(n.beat * spb), true, part.channel, n.key, n.velocity});
            events.push_back(
                {Frames((n.beat + n.length * score.gate) * spb), false, part.channel, n.key, 0});
        }
    // A note that ends where the next one of the same key begins is let go first.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });
    return events;
}

// The frames up to the last one that is heard (interleaved stereo).
size_t LastAudible(const std::vector<float>& samples) {
    const float floor = static_cast<float>(Amplitude(kTailFloor));
    size_t end = samples.size() / 2;
    while (end > 0 && std::fabs(samples[2 * end - 2]) < floor &&
           std::fabs(samples[2 * end - 1]) < floor)
        --end;
    return end;
}

// The offset goes through a gentle high-pass (below 10 Hz): some of the sound font's
// samples sit off the middle, so the offset comes and goes with the notes. An effect ends
// at silence rather than at its offset; a loop is filtered as it goes round, once to
// settle the filter and once for good, so its seam stays as it was.
void BlockOffset(std::vector<float>& samples, bool loop) {
    constexpr float kPole = 1.0f - 2.0f * 3.14159265f * 10.0f / kRate;
    for (size_t channel = 0; channel < 2; ++channel) {
        float lastIn = loop ? samples[samples.size() - 2 + channel] : 0.0f, lastOut = 0.0f;
        for (int pass = loop ? 0 : 1; pass < 2; ++pass)
            for (size_t i = channel; i < samples.size(); i += 2) {
                const float in = samples[i];
                lastOut = in - lastIn + kPole * lastOut;
                lastIn = in;
                if (pass == 1) samples[i] = lastOut;
            }
    }
}

// Holds every peak to the ceiling with a gain that bends down just before a peak
// (kLimitAttack) and comes back after it (kLimitRelease), rather than clipping it.
void LimitPeaks(std::vector<float>& samples, float ceiling) {
    constexpr float kLimitAttack = 1.0f / (0.002f * kRate), kLimitRelease = 1.0f / (0.08f * kRate);
    const size_t frames = samples.size() / 2;
    std::vector<float> gain(frames, 1.0f);
    bool any = false;
    for (size_t i = 0; i < frames; ++i) {
        const float size = std::max(std::fabs(samples[2 * i]), std::fabs(samples[2 * i + 1]));
        if (size > ceiling) gain[i] = ceiling / size, any = true;
    }
    if (!any) return;
    for (size_t i = frames - 1; i-- > 0;) gain[i] = std::min(gain[i], gain[i + 1] + kLimitAttack);
    for (size_t i = 1; i < frames; ++i) gain[i] = std::min(gain[i], gain[i - 1] + kLimitRelease);
    for (size_t i = 0; i < frames; ++i) samples[2 * i] *= gain[i], samples[2 * i + 1] *= gain[i];
}

// Levels the clip at its score's loudness (a loop as a whole, an effect by its loudest
// 400 ms), else at its peak; either way its true peak stays at or below the ceiling.
void Level(std::vector<float>& samples, const Score& score) {
    const Loudness measured = MeasureLoudness(samples);
    if (measured.samplePeak <= -70.0) return;
    double gainDb = -measured.samplePeak + Decibels(score.peak);
    if (score.loudness)
        gainDb = *score.loudness - (score.loop ? measured.integrated : measured.loudest);
    const auto gain = static_cast<float>(Amplitude(gainDb));
    for (float& s : samples) s *= gain;
    // Peaks between samples can stand a little above the samples themselves.
    const double ceiling = score.loop ? kTruePeakCeiling : kEffectCeiling;
    LimitPeaks(samples, static_cast<float>(Amplitude(ceiling - 0.3)));
    const double over = MeasureLoudness(samples).truePeak - ceiling;
    if (over > 0.0) {
        const auto down = static_cast<float>(Amplitude(-over));
        for (float& s : samples) s *= down;
    }
}

void FadeEnds(std::vector<float>& samples) {
    const size_t frames = samples.size() / 2;
    const size_t fade = std::min(frames, Frames(kFade));
    for (size_t i = 0; i < fade; ++i) {
        // A cubic curve: the way a ringing note dies away, and far below the floor at its end.
        const float t = static_cast<float>(i) / static_cast<float>(fade);
        const float g = t * t * t;
        samples[2 * (frames - 1 - i)] *= g;
        samples[2 * (frames - 1 - i) + 1] *= g;
    }
    const size_t fadeIn = std::min(frames, Frames(kFadeIn));
    for (size_t i = 0; i < fadeIn; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fadeIn);
        samples[2 * i] *= g;
        samples[2 * i + 1] *= g;
    }
}

}  // namespace

ScoreSynth::ScoreSynth() {
    const FluidSynth& fluid = Fluid();
    if (!fluid.loaded) return;
    SilenceSynthLog();
    settings_ = fluid.newSettings();
    fluid.setNum(settings_, "synth.sample-rate", kRate);
    fluid.setNum(settings_, "synth.gain", 0.3);
    fluid.setInt(settings_, "synth.chorus.active", 0);
    fluid.setInt(settings_, "synth.reverb.active", 1);
    fluid.setNum(settings_, "synth.reverb.room-size", 0.35);
    fluid.setNum(settings_, "synth.reverb.damp", 0.4);
    fluid.setNum(settings_, "synth.reverb.level", 0.6);
    fluid.setInt(settings_, "synth.threadsafe-api", 0);
    fluid.setInt(settings_, "synth.cpu-cores", 1);
    synth_ = fluid.newSynth(settings_);
}

ScoreSynth::~ScoreSynth() {
    if (synth_) Fluid().deleteSynth(synth_);
    if (settings_) Fluid().deleteSettings(settings_);
}

bool ScoreSynth::LoadSoundFont(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no sound font at " + path;
        return false;
    }
    if (!Fluid().loaded) {
        error =
            std::string("the synthesizer library ") + GW_FLUIDSYNTH_LIBRARY + " cannot be loaded";
        return false;
    }
    if (!synth_ || Fluid().soundFontLoad(synth_, path.c_str(), 1) == FLUID_FAILED) {
        error = "the sound font " + path + " cannot be read";
        return false;
    }
    loaded_ = true;
    return true;
}

void ScoreSynth::RingOut() {
    // A reset stops the notes, not the reverb: what the last clip left in it would be
    // heard at the start of the next one.
    std::vector<float> silence(2 * kBlock);
    for (size_t rendered = 0; rendered < Frames(kEffectTail + kLoopTail); rendered += kBlock) {
        Fluid().writeFloat(synth_, static_cast<int>(kBlock), silence.data(), 0, 2, silence.data(),
                           1, 2);
        if (std::all_of(silence.begin(), silence.end(),
                        [](float s) { return std::fabs(s) < 1e-7f; }))
            return;
    }
}

AudioClipRef ScoreSynth::Render(const Score& score, const std::atomic<bool>* cancel) {
    if (!loaded_) return nullptr;
    const FluidSynth& fluid = Fluid();
    fluid.systemReset(synth_);
    RingOut();
    for (const ScorePart& part : score.parts) {
        if (part.channel != 9) fluid.programChange(synth_, part.channel, part.program);
        fluid.controlChange(synth_, part.channel, 7, part.volume);
        fluid.controlChange(synth_, part.channel, 10, part.pan);
        fluid.controlChange(synth_, part.channel, 91, part.reverb);
        fluid.controlChange(synth_, part.channel, 93, 0);
    }
    const std::vector<Event> events = Events(score);
    const size_t length = score.loop ? Frames(score.Seconds()) : 0;
    size_t total = score.loop ? length + Frames(kLoopTail)
                              : (events.empty() ? 0 : events.back().frame) + Frames(kEffectTail);
    if (!score.loop && score.cut > 0.0) total = std::min(total, Frames(score.cut));

    auto clip = std::make_shared<AudioClip>();
    clip->name = score.name;
    clip->mix = score.mix;
    std::vector<float>& out = clip->samples;
    out.assign(2 * total, 0.0f);
    size_t at = 0, next = 0;
    while (at < total) {
        while (next < events.size() && events[next].frame <= at) {
            const Event& e = events[next++];
            if (e.on)
                fluid.noteOn(synth_, e.channel, e.key, e.velocity);
            else
                fluid.noteOff(synth_, e.channel, e.key);
        }
        if (cancel && cancel->load(std::memory_order_relaxed)) return nullptr;
        size_t until = next < events.size() ? std::min(events[next].frame, total) : total;
        const size_t n = std::min(kBlock, until - at);
        // Left and right interleaved, as the mixer and the device take them.
        fluid.writeFloat(synth_, static_cast<int>(n), out.data(), 2 * at, 2, out.data(), 2 * at + 1,
                         2);
        at += n;
    }

    if (score.loop) {
        // What rings past the end is heard again over the start, as when the loop goes round.
        const size_t loopSamples = 2 * length;
        for (size_t i = loopSamples; i < out.size(); ++i)
            out[(i - loopSamples) % loopSamples] += out[i];
        out.resize(loopSamples);
        BlockOffset(out, true);
        Level(out, score);
    } else {
        BlockOffset(out, false);
        Level(out, score);
        out.resize(2 * LastAudible(out));
        FadeEnds(out);
    }
    return clip;
}

}  // namespace gw
