// Stand-ins for the phone's vibrator and the platform's link opener that write down what
// they were asked to do.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Links.h"
#include "engine/platform/Vibrator.h"

namespace pieces {

// Appends each vibration request to calls in the order made, so a test can compare the whole
// sequence. The other public fields are the answers to the capability and device questions, and a
// test sets them as it needs. Requests are recorded even when present is false.
class FakeVibrator : public gw::Vibrator {
public:
    struct Call {
        std::string kind;  // "vibrate", "oneShot", "waveform", "cancel"
        std::vector<int64_t> timings;
        std::vector<int> amplitudes;
        int repeat = -1;
        // Compares all four fields, so an expected call must also match in timings, amplitudes and
        // repeat.
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    bool present = true;
    bool amplitudeControl = false;
    std::string operatingSystem = "Android OS 10 / API-29 (QP1A/123)";
    std::string model = "Pixel 4";

    bool HasVibrator() const override { return present; }
    bool HasAmplitudeControl() const override { return amplitudeControl; }
    void Vibrate(int64_t ms) override { calls.push_back({"vibrate", {ms}, {}, -1}); }
    void OneShot(int64_t ms, int amplitude) override {
        calls.push_back({"oneShot", {ms}, {amplitude}, -1});
    }
    // Both waveform overloads record the same kind; this one leaves amplitudes empty.
    void Waveform(const std::vector<int64_t>& t, int repeat) override {
        calls.push_back({"waveform", t, {}, repeat});
    }
    void Waveform(const std::vector<int64_t>& t, const std::vector<int>& a, int repeat) override {
        calls.push_back({"waveform", t, a, repeat});
    }
    void Cancel() override { calls.push_back({"cancel", {}, {}, -1}); }
    std::string OperatingSystem() const override { return operatingSystem; }
    std::string DeviceModel() const override { return model; }
};

class FakeLinks : public gw::LinkOpener {
public:
    std::vector<std::string> opened;
    // Reports success for any link and opens nothing.
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace pieces
