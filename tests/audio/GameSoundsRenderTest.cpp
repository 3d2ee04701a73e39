// The game's music and effects rendered offline with the sound font, and measured: none
// is silent, none clips, the music's end joins its start, every effect is short and
// mixes over the music without clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "BuildSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ScoreSynth.h"
#include "engine/scene/Scene.h"
#include "game/content/sounds/Scores.h"
#include "game/services/SoundEffects.h"

namespace {

using gw::AudioClipRef;

float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    return peak;
}

float Rms(const std::vector<float>& s, size_t from, size_t count) {
    double sum = 0.0;
    for (size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / double(count)));
}

class GameSoundsRendered : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!std::filesystem::exists(gw::settings::kSoundFont)) return;
        synth = new gw::ScoreSynth;
        std::string error;
        ASSERT_TRUE(synth->LoadSoundFont(gw::settings::kSoundFont, error)) << error;
        for (const auto& text : sounds::MusicScores())
            music.push_back(synth->Render(*sounds::Parse(text)));
        for (const auto& text : sounds::EffectScores())
            effects.push_back(synth->Render(*sounds::Parse(text)));
    }
    static void TearDownTestSuite() {
        delete synth;
        synth = nullptr;
        music.clear();
        effects.clear();
    }
    void SetUp() override {
        if (!synth) GTEST_SKIP() << "no sound font at " << gw::settings::kSoundFont;
    }
    static inline gw::ScoreSynth* synth = nullptr;
    static inline std::vector<AudioClipRef> music, effects;
};

TEST_F(GameSoundsRendered, TheMusicIsAMinuteLoudEnoughNeverClippedAndItsEndJoinsItsStart) {
    const std::vector<float>& s = music[bgm::kMain]->samples;
    const float seconds = music[bgm::kMain]->Seconds();
    EXPECT_GT(seconds, 50.0f);
    EXPECT_LT(seconds, 70.0f);
    EXPECT_LT(Peak(s), 0.5f);
    EXPECT_GT(Rms(s, 0, s.size()), 0.04f);
    // Every second of it sounds: the loop has no gap.
    for (size_t second = 0; second + 1 < static_cast<size_t>(seconds); ++second)
        EXPECT_GT(Rms(s, second * gw::AudioClip::kRate, gw::AudioClip::kRate), 0.01f) << second;
    // The step from the last sample round to the first is no bigger than the steps inside.
    std::vector<float> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const float usualStep = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::fabs(s.front() - s.back()), usualStep);
    // And what the loop plays after its end is what the music plays when it goes on: the
    // second time round of the score written out twice.
    gw::Score twice = *sounds::Parse(sounds::MusicScores()[bgm::kMain]);
    for (gw::ScorePart& part : twice.parts) {
        const size_t notes = part.notes.size();
        for (size_t i = 0; i < notes; ++i) {
            gw::ScoreNote again = part.notes[i];
            again.beat += twice.beats;
            part.notes.push_back(again);
        }
    }
    twice.beats *= 2.0;
    const AudioClipRef twiceRound = synth->Render(twice);
    const std::vector<float>& on = twiceRound->samples;
    ASSERT_EQ(on.size(), 2 * s.size());
    // Compared by the loudness of each 10 ms of the first half second (the synth places
    // notes on its own 64-sample blocks, so the samples themselves differ by a little shift).
    const size_t ten = gw::AudioClip::kRate / 100;
    double apart = 0.0;
    for (size_t k = 0; k < 50; ++k) {
        const float looped = Rms(s, k * ten, ten), goneOn = Rms(on, s.size() + k * ten, ten);
        apart += std::fabs(looped - goneOn) / std::max(goneOn, 1e-4f) / 50.0;
    }
    EXPECT_LT(apart, 0.1);
}

// A chord at the very end of a loop rings on over its start, as when the loop goes round.
TEST_F(GameSoundsRendered, WhatRingsPastALoopsEndIsHeardAtItsStart) {
    std::string error;
    gw::Score score = *gw::ParseScore(
        "tempo 120\nbeats 4\nloop\npart p program 0 reverb 127\n"
        "  r:3.5 c4+e4+g4:0.5\n",
        error);
    const AudioClipRef clip = synth->Render(score);
    const std::vector<float>& s = clip->samples;
    ASSERT_EQ(s.size(), 2u * gw::AudioClip::kRate);
    const size_t window = gw::AudioClip::kRate / 20;
    EXPECT_GT(Rms(s, 0, window), 0.2f * Rms(s, s.size() - window, window));
}

TEST_F(GameSoundsRendered, EveryEffectIsShortAudibleAndMixesOverTheMusicWithoutClipping) {
    ASSERT_EQ(effects.size(), static_cast<size_t>(sfx::kCount));
    const float musicPeak = Peak(music[bgm::kMain]->samples);
    for (const AudioClipRef& clip : effects) {
        SCOPED_TRACE(clip->name);
        EXPECT_LT(clip->Seconds(), 1.0f);
        EXPECT_GT(clip->Seconds(), 0.05f);
        EXPECT_GT(Peak(clip->samples), 0.05f);
        EXPECT_LT(musicPeak + Peak(clip->samples), gw::AudioMixer::kKnee);
    }
    // The coin is the quietest: twenty of them come in a flight.
    EXPECT_LE(Peak(effects[sfx::kCoin]->samples), 0.15f);
}

TEST_F(GameSoundsRendered, AFlightOfTwentyCoinsOverTheMusicStaysBelowClipping) {
    gw::AudioMixer& mixer = gw::AudioMixer::Instance();
    mixer.Clear();
    gw::Scene scene;
    auto* source = scene.CreateObject("sound")->Add<gw::AudioSource>();
    source->clip = music[bgm::kMain];
    source->loop = true;
    source->Play();
    std::vector<float> out(gw::AudioClip::kRate / 60);  // one frame of sound at a time
    float loudest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        if (frame % 3 == 0 && frame < 60) source->PlayOneShot(effects[sfx::kCoin]);
        if (frame == 40) source->PlayOneShot(effects[sfx::kStar]);
        mixer.Mix(out.data(), out.size());
        loudest = std::max(loudest, Peak(out));
    }
    mixer.Clear();
    EXPECT_LT(loudest, gw::AudioMixer::kKnee);
}

TEST(ScoreSynth, AMissingSoundFontIsOneReasonAndRendersNothing) {
    gw::ScoreSynth synth;
    std::string error;
    EXPECT_FALSE(synth.LoadSoundFont("/no/such/font.sf2", error));
    EXPECT_EQ(error, "no sound font at /no/such/font.sf2");
    std::string parseError;
    EXPECT_EQ(synth.Render(*gw::ParseScore("part p\n  c4\n", parseError)), nullptr);
}

TEST(ScoreSynth, AFileThatIsNoSoundFontCannotBeRead) {
    const auto path = std::filesystem::temp_directory_path() / "gatewatch-not-a-font.sf2";
    {
        std::FILE* f = std::fopen(path.c_str(), "w");
        std::fputs("not a sound font", f);
        std::fclose(f);
    }
    gw::ScoreSynth synth;
    std::string error;
    EXPECT_FALSE(synth.LoadSoundFont(path.string(), error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
    std::filesystem::remove(path);
}

TEST(GameScores, EveryScoreReads) {
    for (const auto* list : {&sounds::MusicScores(), &sounds::EffectScores()})
        for (const auto& text : *list) {
            std::string error;
            EXPECT_TRUE(gw::ParseScore(text.text, error)) << text.name << ": " << error;
        }
}

}  // namespace
