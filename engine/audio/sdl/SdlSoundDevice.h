// The desktop's sound: an SDL audio device fed from the main thread. Each frame Pump()
// mixes just enough to keep a short queue in the device, so the mixer is never touched
// from the audio thread and sound follows the game within a few frames.
//
// The device opens, and the game's scores are rendered, on a thread of the device's own
// (Start). Without a device the game says so in one line; the system sound library's own
// complaints are kept quiet.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/SoundDevice.h"

namespace gw {

class SdlSoundDevice : public SoundDevice {
public:
    // About 70 ms of sound waits in the queue: enough to ride out a slow frame.
    static constexpr int kQueuedFrames = 3072;

    SdlSoundDevice() = default;
    // Stops the rendering thread. An open device is paused and left to the end of the
    // process: closing it waits for SDL's driver threads (a tenth of a second at exit).
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    // Opens the default device on the calling thread; when none opens, logs one line and
    // stays silent. Start does this on its own thread.
    bool Open();
    void Start(SoundBankMaker bank) override;
    void Pump() override;
    bool IsOpen() const override { return open_.load(std::memory_order_acquire); }
    bool TakeRendered(AudioClipRef& clip) override;
    // Blocks until the rendering thread is done (tests and benchmarks).
    void WaitUntilRendered();

private:
    static bool OpenProcessDevice();
    void Render(const SoundBankMaker& make);

    uint32_t device_ = 0;  // set before open_
    std::atomic<bool> open_{false};
    std::atomic<bool> cancel_{false};
    std::thread thread_;
    std::vector<float> buffer_;  // sized once, so a frame allocates nothing

    std::mutex renderedLock_;
    std::vector<AudioClipRef> rendered_;  // filled by the thread
    std::atomic<size_t> renderedCount_{0};
    size_t taken_ = 0;  // main thread
};

}  // namespace gw
