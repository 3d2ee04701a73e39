/*
 * Turns every vibration call into one record at the end of calls_, which a test reads back through
 * Calls(). Fields a call does not use keep their defaults, so whole records can be compared.
 */
#include "engine/platform/RecordingVibrator.h"

namespace gw {

void RecordingVibrator::Vibrate(int64_t milliseconds) {
    Call c;
    c.kind = Call::Kind::Vibrate;
    c.milliseconds = milliseconds;
    calls_.push_back(std::move(c));
}

void RecordingVibrator::OneShot(int64_t milliseconds, int amplitude) {
    Call c;
    c.kind = Call::Kind::OneShot;
    c.milliseconds = milliseconds;
    c.amplitude = amplitude;
    calls_.push_back(std::move(c));
}

void RecordingVibrator::Waveform(const std::vector<int64_t>& timings, int repeat) {
    Call c;
    c.kind = Call::Kind::Waveform;
    c.timings = timings;
    c.repeat = repeat;
    calls_.push_back(std::move(c));
}

// Both lists are copied as given; a difference in length is recorded, not rejected.
void RecordingVibrator::Waveform(const std::vector<int64_t>& timings,
                                 const std::vector<int>& amplitudes, int repeat) {
    Call c;
    c.kind = Call::Kind::WaveformWithAmplitudes;
    c.timings = timings;
    c.amplitudes = amplitudes;
    c.repeat = repeat;
    calls_.push_back(std::move(c));
}

// Recorded like the others; earlier records stay.
void RecordingVibrator::Cancel() {
    Call c;
    c.kind = Call::Kind::Cancel;
    calls_.push_back(std::move(c));
}

}  // namespace gw
