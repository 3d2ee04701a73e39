/*
 * Measures a stereo sound with libebur128 and converts between decibels and amplitudes. The
 * samples pass once through the library's state, which afterwards gives the gated loudness and the
 * true peak; the loudest 400 ms is gathered along the way, and the sample peak is taken from the
 * input itself.
 */
#include "engine/audio/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace gw {

double Decibels(double amplitude) {
    // Zero has no finite logarithm, so amplitudes up to 1e-7 all become -140.
    return amplitude > 1e-7 ? 20.0 * std::log10(amplitude) : -140.0;
}

double Amplitude(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

Loudness MeasureLoudness(const float* stereo, size_t frames) {
    Loudness result;
    ebur128_state* state =
        ebur128_init(2, AudioClip::kRate, EBUR128_MODE_I | EBUR128_MODE_M | EBUR128_MODE_TRUE_PEAK);
    // Without a state or frames the defaults of -70 are the answer.
    if (!state || frames == 0) {
        if (state) ebur128_destroy(&state);
        return result;
    }
    // Fed 10 ms at a time, so that the loudest 400 ms is found within 10 ms.
    constexpr size_t kStep = AudioClip::kRate / 100;
    double loudest = -HUGE_VAL;
    for (size_t at = 0; at < frames; at += kStep) {
        const size_t n = std::min(kStep, frames - at);
        ebur128_add_frames_float(state, stereo + 2 * at, n);
        double momentary = -HUGE_VAL;
        if (ebur128_loudness_momentary(state, &momentary) == EBUR128_SUCCESS)
            loudest = std::max(loudest, momentary);
    }
    // A sound shorter than 400 ms is measured as if followed by silence.
    if (frames < 4 * 10 * kStep) {
        const std::vector<float> silence(2 * kStep, 0.0f);
        // Silence fills up to 40 blocks of 441 frames: a sound of 4410 frames gets 30 blocks after
        // it.
        for (size_t at = frames; at < 40 * kStep; at += kStep) {
            ebur128_add_frames_float(state, silence.data(), kStep);
            double momentary = -HUGE_VAL;
            if (ebur128_loudness_momentary(state, &momentary) == EBUR128_SUCCESS)
                loudest = std::max(loudest, momentary);
        }
    }
    double integrated = -HUGE_VAL;
    ebur128_loudness_global(state, &integrated);
    double truePeak = 0.0, samplePeak = 0.0;
    for (unsigned channel = 0; channel < 2; ++channel) {
        double tp = 0.0, sp = 0.0;
        ebur128_true_peak(state, channel, &tp);
        truePeak = std::max(truePeak, tp);
        for (size_t i = 0; i < frames; ++i)
            sp = std::max(sp, static_cast<double>(std::fabs(stereo[2 * i + channel])));
        samplePeak = std::max(samplePeak, sp);
    }
    ebur128_destroy(&state);
    // Silence can measure as minus infinity; it is reported as -70, like anything quieter than
    // that, so callers get finite numbers.
    const auto floor = [](double v) { return std::isfinite(v) ? std::max(v, -70.0) : -70.0; };
    result.integrated = floor(integrated);
    result.loudest = floor(loudest);
    result.truePeak = floor(Decibels(truePeak));
    result.samplePeak = floor(Decibels(samplePeak));
    return result;
}

}  // namespace gw
