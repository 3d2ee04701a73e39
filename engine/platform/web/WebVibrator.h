// Vibration in the browser: navigator.vibrate where the browser has it (phones),
// nothing elsewhere. Patterns are on and off only; amplitudes read as on or off.
// A repeating waveform is played again from its repeat index each time it ends, from
// Update(), once a frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/Vibrator.h"

namespace gw {

class WebVibrator : public Vibrator {
public:
    WebVibrator();

    bool HasVibrator() const override { return present_; }
    bool HasAmplitudeControl() const override { return false; }
    void Vibrate(int64_t milliseconds) override;
    void OneShot(int64_t milliseconds, int amplitude) override;
    void Waveform(const std::vector<int64_t>& timings, int repeat) override;
    void Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                  int repeat) override;
    void Cancel() override;
    std::string OperatingSystem() const override { return "web"; }
    std::string DeviceModel() const override { return "browser"; }

    // Plays a repeating waveform's repeat again when its last play has ended.
    void Update();

private:
    void Play(const std::vector<int>& pattern);

    bool present_ = false;
    // Patterns as the browser takes them: vibrate, pause, vibrate, ... in ms.
    std::vector<int> repeat_;  // the part of a repeating waveform played again; else empty
    double endsAt_ = 0.0;      // when the last play ends, in page milliseconds
};

}  // namespace gw
