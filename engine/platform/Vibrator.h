// The device's vibrator: what it can do (whether there is one, whether it can vary its
// strength), a buzz of a length, a buzz of a length and strength, waveforms of buzzes and
// pauses with and without strengths, stopping, and the texts that describe the device (its
// system, as the system names itself, and its model).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

class Vibrator {
public:
    static constexpr int kDefaultAmplitude = -1;
    virtual ~Vibrator() = default;
    virtual bool HasVibrator() const = 0;
    virtual bool HasAmplitudeControl() const = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
    virtual void OneShot(int64_t milliseconds, int amplitude) = 0;
    // repeat: index to repeat from, -1 for once.
    virtual void Waveform(const std::vector<int64_t>& timings, int repeat) = 0;
    virtual void Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                          int repeat) = 0;
    virtual void Cancel() = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string DeviceModel() const = 0;
};

// The amplitudes of a waveform given without them: off and on by turns, starting with off.
std::vector<int> OffOnAmplitudes(size_t steps);

Vibrator& Vibration();
void SetVibration(Vibrator* vibrator);

}  // namespace gw
