// The cost of the game's sound. Rendering: synth time per second of audio made, for the
// music and every effect (the clips are made once, off the main thread). Playing: mixer
// time per second of audio with the music and three effects at once, beside the floor of
// copying the same samples plainly. And heap allocations per effect played (should be 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>

#include "BuildSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ScoreSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Scene.h"
#include "game/content/sounds/GameSounds.h"
#include "game/content/sounds/Scores.h"
#include "game/services/AudioManager.h"
#include "game/services/SoundEffects.h"

#include "bench/CountingAllocator.h"

using counting::allocations;

namespace {

using Clock = std::chrono::steady_clock;

std::vector<gw::Score> AllScores() {
    std::vector<gw::Score> scores;
    for (const auto* list : {&sounds::MusicScores(), &sounds::EffectScores()})
        for (const auto& text : *list) scores.push_back(*sounds::Parse(text));
    return scores;
}

// Renders the music and every effect; the figure is synth seconds per second of audio.
void BM_RenderGameSounds(benchmark::State& state) {
    gw::ScoreSynth synth;
    std::string error;
    if (!synth.LoadSoundFont(gw::settings::kSoundFont, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::vector<gw::Score> scores = AllScores();
    double synthSeconds = 0.0, audioSeconds = 0.0;
    for (auto _ : state) {
        for (const gw::Score& score : scores) {
            const auto start = Clock::now();
            gw::AudioClipRef clip = synth.Render(score);
            synthSeconds += std::chrono::duration<double>(Clock::now() - start).count();
            audioSeconds += clip->Seconds();
        }
    }
    state.counters["synth_percent_of_a_core"] = 100.0 * synthSeconds / audioSeconds;
}
BENCHMARK(BM_RenderGameSounds)->Unit(benchmark::kMillisecond);

std::vector<gw::AudioClipRef> RenderedClips() {
    gw::ScoreSynth synth;
    std::string error;
    std::vector<gw::AudioClipRef> clips;
    if (!synth.LoadSoundFont(gw::settings::kSoundFont, error)) return clips;
    for (const gw::Score& score : AllScores()) clips.push_back(synth.Render(score));
    return clips;
}

// Mixing one frame's worth of sound (1/60 s) with the music and three effects playing,
// beside copying the same number of samples of each voice plainly.
void BM_MixMusicAndThreeEffects(benchmark::State& state) {
    const std::vector<gw::AudioClipRef> clips = RenderedClips();
    if (clips.size() < 4) {
        state.SkipWithError("no sound font");
        return;
    }
    gw::Scene scene;
    auto* source = scene.CreateObject("sound")->Add<gw::AudioSource>();
    source->clip = clips[0];
    source->loop = true;
    source->Play();
    constexpr size_t kFrame = gw::AudioClip::kRate / 60;
    std::vector<float> out(2 * kFrame), plain(2 * kFrame);  // stereo
    gw::AudioMixer& mixer = gw::AudioMixer::Instance();
    double mixSeconds = 0.0, copySeconds = 0.0, audioSeconds = 0.0;
    size_t at = 0;
    for (auto _ : state) {
        if (mixer.VoiceCount() < 4)
            for (size_t i = mixer.VoiceCount(); i < 4; ++i) source->PlayOneShot(clips[i]);
        auto start = Clock::now();
        mixer.Mix(out.data(), kFrame);
        mixSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        start = Clock::now();
        std::fill(plain.begin(), plain.end(), 0.0f);
        for (size_t v = 0; v < 4; ++v) {
            const std::vector<float>& s = clips[v]->samples;
            for (size_t i = 0; i < 2 * kFrame; ++i) plain[i] += s[(2 * at + i) % s.size()];
        }
        benchmark::DoNotOptimize(plain.data());
        copySeconds += std::chrono::duration<double>(Clock::now() - start).count();
        at += kFrame;
        audioSeconds += 1.0 / 60.0;
    }
    mixer.Clear();
    state.counters["mix_percent_of_a_core"] = 100.0 * mixSeconds / audioSeconds;
    state.counters["plain_sum_percent_of_a_core"] = 100.0 * copySeconds / audioSeconds;
    state.counters["mix_over_plain"] = mixSeconds / copySeconds;
}
BENCHMARK(BM_MixMusicAndThreeEffects);

// Effects played through the sound manager once the clips have their sound, as in a frame
// of the game: the log line is built in a kept buffer and the voice list never grows.
void BM_AllocationsPerEffect(benchmark::State& state) {
    const std::vector<gw::AudioClipRef> clips = RenderedClips();
    if (clips.empty()) {
        state.SkipWithError("no sound font");
        return;
    }
    const gw::OwnSession session;  // sound managers of its own
    gw::MemoryPrefStore prefs;
    gw::SetPrefs(&prefs);
    gw::SetLogQuiet(true);
    {
        gw::Scene scene;
        gw::SceneObject* managers = scene.CreateObject("Managers");
        managers->SetActive(false);
        AudioManager* manager = BuildSoundManagers(*managers);
        managers->SetActive(true);
        for (const gw::AudioClipRef& clip : clips) {
            manager->bgmManager->TakeLoadedClip(clip);
            manager->sfxManager->TakeLoadedClip(clip);
        }
        std::vector<float> out(gw::AudioClip::kRate / 60 * gw::AudioClip::kChannels);
        for (int i = 0; i < 2 * sfx::kCount; ++i)
            AudioManager::PlaySFX(i % sfx::kCount);  // warm up
        const long long before = allocations.load();
        long long played = 0;
        for (auto _ : state) {
            AudioManager::PlaySFX(static_cast<int>(played % sfx::kCount));
            gw::AudioMixer::Instance().Mix(out.data(), out.size());
            ++played;
        }
        state.counters["allocs_per_effect"] =
            static_cast<double>(allocations.load() - before) / static_cast<double>(played);
        gw::AudioMixer::Instance().Clear();
    }
    gw::SetLogQuiet(false);
    gw::SetPrefs(nullptr);
}
BENCHMARK(BM_AllocationsPerEffect);

}  // namespace
