// The mix, measured as a listener hears it (EBU R128 loudness, true peaks): the music at
// its loudness without an offset, each effect at its height over the music, a flight of
// coins no louder than the pass jingle, and a whole level under the ceiling. And the
// mixer's own rules: ducking, effects that yield, voice limits and pitch variation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/audio/Loudness.h"
#include "engine/scene/Scene.h"
#include "game/services/SoundEffects.h"
#include "tests/audio/RenderedSounds.h"

namespace {

using gw::AudioClip;
using gw::AudioClipRef;
using gw::AudioMixer;

constexpr double kMusicLoudness = -20.0, kLevelLoudness = -18.0;
constexpr double kCeiling = -1.0 + 0.01;  // dBTP, and a hair for rounding

class Mix : public RenderedSoundsTest {
protected:
    void SetUp() override {
        RenderedSoundsTest::SetUp();
        AudioMixer::Instance().Clear();
    }
    void TearDown() override { AudioMixer::Instance().Clear(); }
    // The music's loudness, which every effect's height is measured from.
    double MusicLoudness() {
        return gw::MeasureLoudness(sounds->Music(bgm::kLevel)->samples).integrated;
    }
};

// Plays a timeline through the mixer, one frame of the game (1/60 s) at a time, and
// gives back what came out.
class Timeline {
public:
    Timeline() {
        music_ = scene_.CreateObject("music")->Add<gw::AudioSource>();
        music_->music = true;
        music_->loop = true;
        effects_ = scene_.CreateObject("effects")->Add<gw::AudioSource>();
    }
    void Music(AudioClipRef clip) {
        music_->clip = std::move(clip);
        music_->Play();
    }
    void At(double seconds, AudioClipRef clip) { cues_.push_back({seconds, std::move(clip)}); }
    std::vector<float> Run(double seconds) {
        constexpr size_t kStep = AudioClip::kRate / 60;
        std::vector<float> out, block(2 * kStep);
        for (size_t frame = 0; frame * kStep < seconds * AudioClip::kRate; ++frame) {
            const double now = double(frame * kStep) / AudioClip::kRate;
            for (const auto& [at, clip] : cues_)
                if (at >= now && at < now + double(kStep) / AudioClip::kRate)
                    effects_->PlayOneShot(clip);
            AudioMixer::Instance().Mix(block.data(), kStep);
            out.insert(out.end(), block.begin(), block.end());
        }
        return out;
    }

private:
    gw::Scene scene_;
    gw::AudioSource* music_;
    gw::AudioSource* effects_;
    std::vector<std::pair<double, AudioClipRef>> cues_;
};

TEST_F(Mix, EveryTrackSitsAtTheMusicsLoudnessWithoutAnOffset) {
    for (const auto& text : sounds::MusicScores()) {
        const AudioClipRef clip = sounds->Render(text);
        SCOPED_TRACE(clip->name);
        const gw::Loudness l = gw::MeasureLoudness(clip->samples);
        EXPECT_NEAR(l.integrated, kMusicLoudness, 1.0);
        EXPECT_LE(l.truePeak, kCeiling);
        // No stretch of it sits off the middle: an offset is a low hum and wasted headroom.
        // (What is left of the mean of a few seconds is the music itself, a few 1e-5; an
        // offset of the sound font's samples, 1e-3 throughout, is what this guards against.)
        const size_t stretch = 5 * AudioClip::kRate;
        for (size_t from = 0; from + stretch <= clip->Frames(); from += stretch)
            for (size_t channel = 0; channel < 2; ++channel) {
                double sum = 0.0;
                for (size_t i = from; i < from + stretch; ++i)
                    sum += clip->samples[2 * i + channel];
                ASSERT_LT(std::fabs(sum / stretch), 1e-4)
                    << "at second " << from / AudioClip::kRate;
            }
    }
}

// How far above the music each effect's loudest 400 ms stands, in LU.
struct Height {
    int effect;
    double least, most;
};

TEST_F(Mix, EachEffectStandsAsHighOverTheMusicAsItMatters) {
    const Height heights[] = {
        {sfx::kClick, -4.0, 4.0},    {sfx::kButton, -2.0, 4.0}, {sfx::kRight, 6.0, 8.0},
        {sfx::kWrong, 6.0, 8.0},     {sfx::kCoin, -6.0, 0.0},   {sfx::kStar, 4.0, 8.0},
        {sfx::kPass, 7.0, 10.0},     {sfx::kFail, 6.0, 9.0},    {sfx::kOffer, 3.0, 7.0},
        {sfx::kEarner, -10.0, -3.0}, {sfx::kSignIn, 6.0, 9.0},  {sfx::kLevelUp, 6.0, 9.0},
    };
    const double music = MusicLoudness();
    std::printf("%-8s %7s %7s %7s %8s %7s %8s\n", "effect", "seconds", "peak", "tpeak", "loudest",
                "over", "tail");
    for (const Height& h : heights) {
        const AudioClipRef clip = sounds->Effect(h.effect);
        SCOPED_TRACE(clip->name);
        const gw::Loudness l = gw::MeasureLoudness(clip->samples);
        float tail = 0.0f;
        for (size_t i = clip->samples.size() - std::min<size_t>(clip->samples.size(), 2 * 441);
             i < clip->samples.size(); ++i)
            tail = std::max(tail, std::fabs(clip->samples[i]));
        std::printf("%-8s %7.2f %7.1f %7.1f %8.1f %7.1f %8.1f\n", clip->name.c_str(),
                    clip->Seconds(), l.samplePeak, l.truePeak, l.loudest, l.loudest - music,
                    gw::Decibels(tail));
        EXPECT_GE(l.loudest - music, h.least);
        EXPECT_LE(l.loudest - music, h.most);
        EXPECT_LE(l.truePeak, kCeiling);
    }
}

TEST_F(Mix, AFlightOfCoinsIsNoLouderThanThePassJingle) {
    Timeline flight;
    // A flight's twenty coins land as the game flies them: coin i after 1 / (1 + i / 10) s.
    for (int i = 0; i < 20; ++i) flight.At(1.0 / (1.0 + 0.1 * i), sounds->Effect(sfx::kCoin));
    const gw::Loudness coins = gw::MeasureLoudness(flight.Run(2.0));
    const gw::Loudness pass = gw::MeasureLoudness(sounds->Effect(sfx::kPass)->samples);
    std::printf("coin flight loudest %.1f LUFS, pass %.1f LUFS\n", coins.loudest, pass.loudest);
    EXPECT_LE(coins.loudest, pass.loudest);
    EXPECT_LE(coins.truePeak, kCeiling);
}

TEST_F(Mix, AWholeLevelSitsAtItsLoudnessUnderTheCeiling) {
    Timeline level;
    level.Music(sounds->Music(bgm::kLevel));
    // Eight visitors, a verdict every 2.5 s (two of them wrong), stars at the thirds, the
    // pass jingle, then the reward's coins flying in.
    for (int visitor = 0; visitor < 8; ++visitor) {
        const double at = 2.0 + 2.5 * visitor;
        level.At(at, sounds->Effect(visitor == 2 || visitor == 5 ? sfx::kWrong : sfx::kRight));
        if (visitor == 3 || visitor == 6 || visitor == 7) level.At(at, sounds->Effect(sfx::kStar));
    }
    level.At(23.0, sounds->Effect(sfx::kPass));
    level.At(27.0, sounds->Effect(sfx::kButton));
    for (int i = 0; i < 20; ++i) level.At(27.0 + 1.0 / (1.0 + 0.1 * i), sounds->Effect(sfx::kCoin));
    const std::vector<float> out = level.Run(32.0);
    const gw::Loudness l = gw::MeasureLoudness(out);
    std::printf("level mix %.1f LUFS, true peak %.1f dBTP\n", l.integrated, l.truePeak);
    EXPECT_NEAR(l.integrated, kLevelLoudness, 1.5);
    EXPECT_LE(l.truePeak, kCeiling);
    double sum = 0.0;
    for (float s : out) sum += s;
    EXPECT_LT(std::fabs(sum / out.size()), 1e-4);
}

// The mixer's rules, shown with plain tones.
AudioClipRef Tone(const char* name, double seconds, float level, gw::ClipMix mix = {}) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->mix = mix;
    const size_t frames = static_cast<size_t>(seconds * AudioClip::kRate);
    for (size_t i = 0; i < frames; ++i) {
        const float s = level * std::sin(2.0f * 3.14159265f * 441.0f * i / AudioClip::kRate);
        clip->samples.insert(clip->samples.end(), {s, s});
    }
    return clip;
}

double LevelOf(const std::vector<float>& out, double from, double to) {
    double peak = 0.0;
    for (size_t i = size_t(from * AudioClip::kRate) * 2; i < size_t(to * AudioClip::kRate) * 2; ++i)
        peak = std::max(peak, double(std::fabs(out[i])));
    return gw::Decibels(peak);
}

TEST(AudioMixer, LowersTheMusicUnderADuckingEffectAndBringsItBackSmoothly) {
    AudioMixer::Instance().Clear();
    Timeline t;
    t.Music(Tone("music", 1.0, 0.2f));
    t.At(1.0, Tone("quiet jingle", 1.0, 0.0f, {.ducksMusic = true}));
    const std::vector<float> out = t.Run(3.0);
    const double full = LevelOf(out, 0.5, 0.9);
    EXPECT_NEAR(LevelOf(out, 1.5, 1.9) - full, AudioMixer::kDuckDecibels, 0.5);
    EXPECT_NEAR(LevelOf(out, 2.85, 3.0), full, 0.5);
    // Back without a jump: no 10 ms is more than 1 dB above the one before.
    for (double at = 2.0; at < 2.9; at += 0.01)
        ASSERT_LT(LevelOf(out, at + 0.01, at + 0.02) - LevelOf(out, at, at + 0.01), 1.0) << at;
    AudioMixer::Instance().Clear();
}

TEST(AudioMixer, AYieldingEffectWaitsForAQuietMomentAndStepsAsideForAnother) {
    AudioMixer::Instance().Clear();
    const AudioClipRef verdict = Tone("verdict", 0.3, 0.3f);
    const AudioClipRef tick = Tone("tick", 0.6, 0.3f, {.yields = true});
    Timeline t;
    t.At(0.1, verdict);
    t.At(0.6, tick);     // 0.2 s after the verdict ended: not yet
    t.At(1.5, tick);     // quiet for long enough
    t.At(1.7, verdict);  // the tick steps aside
    const std::vector<float> out = t.Run(2.4);
    EXPECT_LT(LevelOf(out, 0.6, 1.45), -90.0);
    EXPECT_GT(LevelOf(out, 1.55, 1.65), -12.0);
    EXPECT_LT(LevelOf(out, 2.05, 2.15), -90.0);  // the verdict has ended, the tick went with it
    AudioMixer::Instance().Clear();
}

TEST(AudioMixer, KeepsAClipToItsVoicesAndVariesEachPlaysPitch) {
    AudioMixer::Instance().Clear();
    const AudioClipRef coin = Tone("coin", 0.5, 0.1f, {.maxVoices = 3, .varyCents = 40.0f});
    gw::Scene scene;
    auto* source = scene.CreateObject("effects")->Add<gw::AudioSource>();
    std::vector<float> block(2 * 64);
    for (int i = 0; i < 10; ++i) {
        source->PlayOneShot(coin);
        AudioMixer::Instance().Mix(block.data(), 64);
    }
    // The voices making room fade out within kGiveWaySeconds; then three are left.
    for (int i = 0; i < 60; ++i) AudioMixer::Instance().Mix(block.data(), 64);
    EXPECT_EQ(AudioMixer::Instance().VoiceCount(), 3u);
    AudioMixer::Instance().Clear();

    // Each play alone: the pitch (counted in upward zero crossings) differs from play to
    // play, within the clip's cents.
    std::vector<int> crossings;
    std::vector<float> out(2 * AudioClip::kRate / 2);
    for (int i = 0; i < 6; ++i) {
        source->PlayOneShot(coin);
        AudioMixer::Instance().Mix(out.data(), out.size() / 2);
        int n = 0;
        for (size_t k = 2; k < out.size() * 9 / 10; k += 2)
            n += out[k - 2] < 0.0f && out[k] >= 0.0f;
        crossings.push_back(n);
        while (AudioMixer::Instance().VoiceCount() > 0)
            AudioMixer::Instance().Mix(block.data(), 64);
    }
    const auto [low, high] = std::minmax_element(crossings.begin(), crossings.end());
    EXPECT_GT(*high, *low);
    const double plain = 441.0 * 0.45;
    EXPECT_GT(*low, plain * std::exp2(-45.0 / 1200.0) - 2);
    EXPECT_LT(*high, plain * std::exp2(45.0 / 1200.0) + 2);
}

}  // namespace
