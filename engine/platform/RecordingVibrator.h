// The vibrator twin for tests: records every call in order. It has a vibrator with
// strength control and describes its device as it is told.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Vibrator.h"

namespace gw {

// The capability settings only change what the queries answer: with HasVibrator() false, calls are
// still recorded.
class RecordingVibrator : public Vibrator {
public:
    struct Call {
        enum class Kind { Vibrate, OneShot, Waveform, WaveformWithAmplitudes, Cancel };
        Kind kind = Kind::Vibrate;
        int64_t milliseconds = 0;      // Vibrate, OneShot
        int amplitude = 0;             // OneShot
        std::vector<int64_t> timings;  // Waveform*
        std::vector<int> amplitudes;   // WaveformWithAmplitudes
        // Other kinds keep -1 here, as does a waveform that was itself given -1.
        int repeat = -1;               // Waveform*
        // Compares every field, including the unused ones. Vibrate(40) and OneShot(40, 0) hold the
        // same numbers and differ only in kind.
        bool operator==(const Call&) const = default;
    };

    void SetAmplitudeControl(bool on) { amplitudeControl_ = on; }
    void SetHasVibrator(bool on) { hasVibrator_ = on; }
    void SetOperatingSystem(std::string text) { operatingSystem_ = std::move(text); }
    void SetDeviceModel(std::string model) { deviceModel_ = std::move(model); }

    // A reference to the live list: later calls add to it and Clear empties it, so copy it to keep
    // a snapshot.
    const std::vector<Call>& Calls() const { return calls_; }
    // Drops the records only; the capability and device settings stay.
    void Clear() { calls_.clear(); }

    bool HasVibrator() const override { return hasVibrator_; }
    bool HasAmplitudeControl() const override { return amplitudeControl_; }
    void Vibrate(int64_t milliseconds) override;
    void OneShot(int64_t milliseconds, int amplitude) override;
    void Waveform(const std::vector<int64_t>& timings, int repeat) override;
    // Has its own kind, so a waveform with an empty amplitude list still differs from one recorded
    // without amplitudes.
    void Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                  int repeat) override;
    void Cancel() override;
    std::string OperatingSystem() const override { return operatingSystem_; }
    std::string DeviceModel() const override { return deviceModel_; }

private:
    bool hasVibrator_ = true;
    bool amplitudeControl_ = true;
    std::string operatingSystem_ = "recording";
    std::string deviceModel_ = "recording";
    std::vector<Call> calls_;
};

}  // namespace gw
