#include "engine/audio/ScoreSynth.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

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
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                dlsym(library, name));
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
constexpr size_t kBlock = 1024;      // frames rendered at a time (and between cancel checks)
constexpr double kLoopTail = 3.0;    // seconds rendered past a loop's end and laid over its start
constexpr double kEffectTail = 1.5;  // seconds an effect may ring after its last note
constexpr double kFade = 0.012;      // seconds of fade at an effect's end
constexpr double kFadeIn = 0.002;    // and at its start, so it starts without a click
constexpr float kSilence = 1.0e-4f;  // below this (before levelling) an effect has ended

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

size_t LastAudible(const std::vector<float>& samples) {
    size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) < kSilence) --end;
    return end;
}

void Level(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0.0f) return;
    const float gain = peak / loudest;
    for (float& s : samples) s *= gain;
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
        error = std::string("the synthesizer library ") + GW_FLUIDSYNTH_LIBRARY +
                " cannot be loaded";
        return false;
    }
    if (!synth_ || Fluid().soundFontLoad(synth_, path.c_str(), 1) == FLUID_FAILED) {
        error = "the sound font " + path + " cannot be read";
        return false;
    }
    loaded_ = true;
    return true;
}

AudioClipRef ScoreSynth::Render(const Score& score, const std::atomic<bool>* cancel) {
    if (!loaded_) return nullptr;
    const FluidSynth& fluid = Fluid();
    fluid.systemReset(synth_);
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
    std::vector<float>& out = clip->samples;
    out.assign(total, 0.0f);
    std::vector<float> left(kBlock), right(kBlock);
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
        fluid.writeFloat(synth_, static_cast<int>(n), left.data(), 0, 1, right.data(), 0, 1);
        for (size_t i = 0; i < n; ++i) out[at + i] = 0.5f * (left[i] + right[i]);
        at += n;
    }

    if (score.loop) {
        // What rings past the end is heard again over the start, as when the loop goes round.
        for (size_t i = length; i < total; ++i) out[(i - length) % length] += out[i];
        out.resize(length);
    } else {
        out.resize(LastAudible(out));
        const size_t fade = std::min(out.size(), Frames(kFade));
        for (size_t i = 0; i < fade; ++i)
            out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        const size_t fadeIn = std::min(out.size(), Frames(kFadeIn));
        for (size_t i = 0; i < fadeIn; ++i)
            out[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    }
    Level(out, score.peak);
    return clip;
}

}  // namespace gw
