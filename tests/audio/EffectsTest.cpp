// The effects, told apart as an ear would: no two share their notes (chroma) or their
// sound over time (a spectrogram of semitone bands), every one rings out to silence, the
// jingles are jingles, and the star answers the right verdict a moment after it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/audio/Loudness.h"
#include "game/services/SoundEffects.h"
#include "tests/audio/RenderedSounds.h"

namespace {

using gw::AudioClip;
using gw::AudioClipRef;

constexpr int kLowKey = 28, kHighKey = 112;       // the bands: E1 to E8
constexpr size_t kFrame = AudioClip::kRate / 20;  // 50 ms a column

// The strength of each semitone band in each 50 ms of the clip (left and right together),
// by a Goertzel filter at each band's middle: rows of bands, one row per column of time.
std::vector<std::vector<double>> Spectrogram(const AudioClip& clip) {
    std::vector<std::vector<double>> columns;
    for (size_t from = 0; from + kFrame / 2 < clip.Frames(); from += kFrame) {
        std::vector<double> column;
        for (int key = kLowKey; key <= kHighKey; ++key) {
            const double hz = 440.0 * std::exp2((key - 69) / 12.0);
            const double c = 2.0 * std::cos(2.0 * M_PI * hz / AudioClip::kRate);
            double s1 = 0.0, s2 = 0.0;
            for (size_t i = from; i < std::min(from + kFrame, clip.Frames()); ++i) {
                const double s0 =
                    0.5 * (clip.samples[2 * i] + clip.samples[2 * i + 1]) + c * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            column.push_back(std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2)));
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

// The strength of each of the twelve pitch classes over the whole clip (from C).
std::vector<double> Chroma(const std::vector<std::vector<double>>& spectrogram) {
    std::vector<double> chroma(12, 0.0);
    for (const auto& column : spectrogram)
        for (size_t band = 0; band < column.size(); ++band)
            chroma[(kLowKey + band) % 12] += column[band] * column[band];
    return chroma;
}

double Cosine(const std::vector<double>& a, const std::vector<double>& b) {
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < a.size(); ++i) ab += a[i] * b[i], aa += a[i] * a[i], bb += b[i] * b[i];
    return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
}

// The correlation of two spectrograms, each in decibels below its own loudest band and
// floored at kFloor, the shorter one padded with its floor, each column taken from its
// own mean (so that two sounds of the same length and loudness curve are not alike for
// that alone): 1 for the same sound at any level, about 0 for sounds with nothing in common.
constexpr double kFloor = -60.0;
double Correlation(const std::vector<std::vector<double>>& a,
                   const std::vector<std::vector<double>>& b) {
    const auto flat = [](const std::vector<std::vector<double>>& s, size_t columns) {
        double loudest = 1e-12;
        for (const auto& column : s)
            for (double v : column) loudest = std::max(loudest, v);
        const size_t bands = kHighKey - kLowKey + 1;
        std::vector<double> out(columns * bands, kFloor);
        for (size_t c = 0; c < s.size(); ++c)
            for (size_t band = 0; band < bands; ++band)
                out[c * bands + band] = std::max(kFloor, gw::Decibels(s[c][band] / loudest));
        for (size_t c = 0; c < columns; ++c) {
            double mean = 0.0;
            for (size_t band = 0; band < bands; ++band)
                mean += out[c * bands + band] / double(bands);
            for (size_t band = 0; band < bands; ++band) out[c * bands + band] -= mean;
        }
        return out;
    };
    const size_t columns = std::max(a.size(), b.size());
    return Cosine(flat(a, columns), flat(b, columns));
}

// Pitch classes in common, as a cosine of the two chromas: 1 for the same notes.
constexpr double kMostChroma = 0.8;
// Sound in common over time, as the correlation of the spectrograms.
constexpr double kMostSpectrogram = 0.5;

using Effects = RenderedSoundsTest;

TEST_F(Effects, NoTwoShareTheirNotesOrTheirSound) {
    std::vector<std::vector<double>> chroma;
    std::vector<std::vector<std::vector<double>>> spectrograms;
    for (int i = 0; i < sfx::kCount; ++i) {
        spectrograms.push_back(Spectrogram(*sounds->Effect(i)));
        chroma.push_back(Chroma(spectrograms.back()));
    }
    double mostChroma = 0.0, mostSpectrogram = 0.0;
    for (int a = 0; a < sfx::kCount; ++a)
        for (int b = a + 1; b < sfx::kCount; ++b) {
            const std::string pair = sounds->Effect(a)->name + " and " + sounds->Effect(b)->name;
            const double notes = Cosine(chroma[a], chroma[b]);
            const double sound = Correlation(spectrograms[a], spectrograms[b]);
            std::printf("%-18s chroma %.2f spectrogram %.2f\n", pair.c_str(), notes, sound);
            mostChroma = std::max(mostChroma, notes);
            mostSpectrogram = std::max(mostSpectrogram, sound);
            // The wood click is unpitched: its chroma says nothing.
            if (a != sfx::kClick) {
                EXPECT_LT(notes, kMostChroma) << pair;
            }
            EXPECT_LT(sound, kMostSpectrogram) << pair;
        }
    std::printf("most alike: chroma %.2f, spectrogram %.2f\n", mostChroma, mostSpectrogram);
}

TEST_F(Effects, EveryOneRingsOutToSilence) {
    for (int i = 0; i < sfx::kCount; ++i) {
        const AudioClipRef clip = sounds->Effect(i);
        SCOPED_TRACE(clip->name);
        // Its last 10 ms lie below -60 dBFS, and the 100 ms before them come down to it
        // without a wall: no 10 ms is louder than the one before by more than 3 dB.
        const size_t ten = AudioClip::kRate / 100;
        ASSERT_GT(clip->Frames(), 12 * ten);
        std::vector<double> levels;
        for (size_t k = 11; k >= 1; --k) {
            float peak = 0.0f;
            for (size_t i = clip->Frames() - k * ten; i < clip->Frames() - (k - 1) * ten; ++i)
                peak = std::max(
                    {peak, std::fabs(clip->samples[2 * i]), std::fabs(clip->samples[2 * i + 1])});
            levels.push_back(gw::Decibels(peak));
        }
        EXPECT_LT(levels.back(), -60.0);
        for (size_t k = 1; k < levels.size(); ++k) EXPECT_LT(levels[k] - levels[k - 1], 3.0) << k;
    }
}

TEST_F(Effects, PassAndFailAreJinglesAndTheRestAreShort) {
    for (int i = 0; i < sfx::kCount; ++i) {
        const AudioClipRef clip = sounds->Effect(i);
        SCOPED_TRACE(clip->name);
        if (i == sfx::kPass || i == sfx::kFail) {
            EXPECT_GE(clip->Seconds(), 2.0f);
            EXPECT_LE(clip->Seconds(), 3.0f);
        } else {
            EXPECT_LE(clip->Seconds(), 2.0f);
        }
    }
}

// Where a clip is first heard: its first 5 ms above -40 dBFS.
double Onset(const AudioClip& clip) {
    for (size_t i = 0; i < clip.Frames(); ++i)
        if (std::fabs(clip.samples[2 * i]) > 0.01f || std::fabs(clip.samples[2 * i + 1]) > 0.01f)
            return double(i) / AudioClip::kRate;
    return -1.0;
}

TEST_F(Effects, TheStarAnswersTheRightVerdictAMomentLater) {
    const double right = Onset(*sounds->Effect(sfx::kRight)),
                 star = Onset(*sounds->Effect(sfx::kStar));
    EXPECT_LT(right, 0.02);
    EXPECT_NEAR(star - right, 0.15, 0.04);
}

}  // namespace
