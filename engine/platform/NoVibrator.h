// A device without a vibrator: every call does nothing. Headless runs use it.
#pragma once

#include "engine/platform/Vibrator.h"

namespace gw {

class NoVibrator : public Vibrator {
public:
    bool HasVibrator() const override { return false; }
    bool HasAmplitudeControl() const override { return false; }
    void Vibrate(int64_t) override {}
    void OneShot(int64_t, int) override {}
    void Waveform(const std::vector<int64_t>&, int) override {}
    void Waveform(const std::vector<int64_t>&, const std::vector<int>&, int) override {}
    void Cancel() override {}
    std::string OperatingSystem() const override { return "desktop"; }
    std::string DeviceModel() const override { return "desktop"; }
};

}  // namespace gw
