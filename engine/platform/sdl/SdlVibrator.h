// Vibration on the desktop: the rumble of the first connected game controller, nothing
// when there is none. Waveforms are played step by step from Update(), once a frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/Vibrator.h"

struct _SDL_GameController;

namespace gw {

class SdlVibrator : public Vibrator {
public:
    SdlVibrator();
    ~SdlVibrator() override;
    SdlVibrator(const SdlVibrator&) = delete;
    SdlVibrator& operator=(const SdlVibrator&) = delete;

    bool HasVibrator() const override;
    bool HasAmplitudeControl() const override { return HasVibrator(); }
    void Vibrate(int64_t milliseconds) override;
    void OneShot(int64_t milliseconds, int amplitude) override;
    void Waveform(const std::vector<int64_t>& timings, int repeat) override;
    void Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                  int repeat) override;
    void Cancel() override;
    std::string OperatingSystem() const override;
    std::string DeviceModel() const override { return "desktop"; }

    // Moves a playing waveform on to its next step when that step is due.
    void Update();

private:
    _SDL_GameController* Controller() const;
    void Rumble(int amplitude, int64_t milliseconds);
    void StartStep();

    // The controller subsystem starts at the first question for a controller: looking
    // for devices takes milliseconds that the game's start has no use for.
    mutable bool subsystemTried_ = false;
    mutable bool subsystemUp_ = false;
    mutable _SDL_GameController* controller_ = nullptr;
    // The waveform being played: step i lasts timings[i] at amplitudes[i].
    std::vector<int64_t> timings_;
    std::vector<int> amplitudes_;
    int repeat_ = -1;
    size_t step_ = 0;
    uint64_t stepEndsAt_ = 0;
    bool playing_ = false;
};

}  // namespace gw
