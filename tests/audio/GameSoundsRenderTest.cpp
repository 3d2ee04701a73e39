// The game's music rendered offline with the sound font: long, in stereo, without gaps,
// its end joining its start; and what the synth does with a missing or broken font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "game/services/SoundEffects.h"
#include "tests/audio/RenderedSounds.h"

namespace {

using gw::AudioClipRef;

// The loudness of one channel over count frames from `from`.
float Rms(const std::vector<float>& s, size_t from, size_t count, size_t channel = 0) {
    double sum = 0.0;
    for (size_t i = from; i < from + count; ++i)
        sum += double(s[2 * i + channel]) * s[2 * i + channel];
    return static_cast<float>(std::sqrt(sum / double(count)));
}

using GameSoundsRendered = RenderedSoundsTest;

TEST_F(GameSoundsRendered, EveryTrackIsLongStereoWithoutGapsAndItsEndJoinsItsStart) {
    for (const sounds::ScoreText& text : sounds::MusicScores()) {
        SCOPED_TRACE(text.name);
        const AudioClipRef clip = sounds->Render(text);
        const std::vector<float>& s = clip->samples;
        const size_t frames = clip->Frames();
        EXPECT_GE(clip->Seconds(), 90.0f);
        // Left and right differ: the synth's stereo reaches the mixer.
        double apart = 0.0, both = 0.0;
        for (size_t i = 0; i < frames; ++i) {
            apart += std::fabs(s[2 * i] - s[2 * i + 1]);
            both += std::fabs(s[2 * i]) + std::fabs(s[2 * i + 1]);
        }
        EXPECT_GT(apart / both, 0.05);
        // Every second of it sounds: the loop has no gap.
        for (size_t second = 0; second + 1 < static_cast<size_t>(clip->Seconds()); ++second)
            EXPECT_GT(Rms(s, second * gw::AudioClip::kRate, gw::AudioClip::kRate), 0.01f) << second;
        // The step from the last frame round to the first is no bigger than the steps inside.
        for (size_t channel = 0; channel < 2; ++channel) {
            std::vector<float> steps;
            for (size_t i = 1; i < frames; ++i)
                steps.push_back(std::fabs(s[2 * i + channel] - s[2 * i - 2 + channel]));
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
            const float usualStep = steps[steps.size() * 99 / 100];
            EXPECT_LE(std::fabs(s[channel] - s[2 * frames - 2 + channel]), usualStep) << channel;
        }
        // And what the loop plays after its end is what the music plays when it goes on: the
        // second time round of the score written out twice.
        gw::Score twice = *sounds::Parse(text);
        for (gw::ScorePart& part : twice.parts) {
            const size_t notes = part.notes.size();
            for (size_t i = 0; i < notes; ++i) {
                gw::ScoreNote again = part.notes[i];
                again.beat += twice.beats;
                part.notes.push_back(again);
            }
        }
        twice.beats *= 2.0;
        const AudioClipRef twiceRound = sounds->synth.Render(twice);
        const std::vector<float>& on = twiceRound->samples;
        ASSERT_EQ(on.size(), 2 * s.size());
        // Compared by the loudness of each 10 ms of the first half second (the synth places
        // notes on its own 64-sample blocks, so the samples themselves differ by a little
        // shift; each render is levelled on its own, so the levels are compared as ratios).
        const size_t ten = gw::AudioClip::kRate / 100;
        const float scale = Rms(on, frames, frames) / Rms(s, 0, frames);
        double off = 0.0;
        for (size_t k = 0; k < 50; ++k) {
            const float looped = Rms(s, k * ten, ten) * scale,
                        goneOn = Rms(on, frames + k * ten, ten);
            off += std::fabs(looped - goneOn) / std::max(goneOn, 1e-4f) / 50.0;
        }
        EXPECT_LT(off, 0.1);
    }
}

// A chord at the very end of a loop rings on over its start, as when the loop goes round.
TEST_F(GameSoundsRendered, WhatRingsPastALoopsEndIsHeardAtItsStart) {
    std::string error;
    gw::Score score = *gw::ParseScore(
        "tempo 120\nbeats 4\nloop\npart p program 0 reverb 127\n"
        "  r:3.5 c4+e4+g4:0.5\n",
        error);
    const AudioClipRef clip = sounds->synth.Render(score);
    const std::vector<float>& s = clip->samples;
    ASSERT_EQ(clip->Frames(), 2u * gw::AudioClip::kRate);
    const size_t window = gw::AudioClip::kRate / 20;
    EXPECT_GT(Rms(s, 0, window), 0.2f * Rms(s, clip->Frames() - window, window));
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
