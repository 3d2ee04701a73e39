// The desktop's sound: an SDL audio device fed from the main thread. Each frame Pump()
// mixes just enough to keep a short queue in the device, so the mixer is never touched
// from the audio thread and sound follows the game within a few frames.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/SoundDevice.h"

namespace gw {

class SdlSoundDevice : public SoundDevice {
public:
    // About 70 ms of sound waits in the queue: enough to ride out a slow frame.
    static constexpr int kQueuedFrames = 3072;

    // Opens the default device; when none opens, logs one line and stays silent.
    SdlSoundDevice();
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    void Pump() override;
    bool IsOpen() const override { return device_ != 0; }

private:
    uint32_t device_ = 0;
    bool subsystemUp_ = false;
    std::vector<float> buffer_;  // sized once, so a frame allocates nothing
};

}  // namespace gw
