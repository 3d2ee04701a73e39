// Loudness as listeners hear it (EBU R128 / ITU BS.1770, through libebur128), measured on
// stereo sound at the mixer's rate: what the score synthesiser levels its clips by, and
// what the mix is held to. Not in the web build: the page plays clips levelled here.
#pragma once

#include <cstddef>
#include <vector>

namespace gw {

struct Loudness {
    double integrated = -70.0;  // LUFS, over the whole sound (gated)
    double loudest = -70.0;     // LUFS, of its loudest 400 ms
    double truePeak = -70.0;    // dBTP, the highest peak between samples too
    double samplePeak = -70.0;  // dBFS
};

// Interleaved left and right samples at AudioClip::kRate.
Loudness MeasureLoudness(const float* stereo, size_t frames);
inline Loudness MeasureLoudness(const std::vector<float>& stereo) {
    return MeasureLoudness(stereo.data(), stereo.size() / 2);
}

double Decibels(double amplitude);
double Amplitude(double decibels);

}  // namespace gw
