// The desktop's sound: an SDL audio device fed from the main thread. Each frame Pump()
// mixes just enough to keep a short queue in the device, so the mixer is never touched
// from the audio thread and sound follows the game within a few frames.
//
// The device opens, and the game's scores are rendered, on a low-priority thread of the
// device's own, started once the game has asked (Start) and the first frame is on screen
// (FirstFrameShown), so start-up never waits for sound. Without a device the game says
// so in one line; the system sound library's own complaints are kept quiet.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/SoundDevice.h"

namespace gw {

class SdlSoundDevice : public SoundDeviceLoadingAfterFirstFrame {
public:
    // About 35 ms of sound waits in the queue: two frames' worth, enough to ride out a
    // slow frame, and little enough that an effect starts soon after the game asks.
    static constexpr int kQueuedFrames = 1536;
    // Where frames come too slowly for that (a busy machine) and the queue runs dry, the
    // target grows by a step, up to kMostQueuedFrames; after kCalmPumps pumps without a
    // dry queue it steps back down toward kQueuedFrames.
    static constexpr int kQueueStep = 512, kMostQueuedFrames = 4096, kCalmPumps = 600;

    SdlSoundDevice() = default;
    // Stops the rendering, without waiting for a thread that is still opening the device
    // or loading the sound font: it finishes on its own. An open device is paused and left
    // to the end of the process (closing it waits on SDL's driver threads).
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    // Opens the default device on the calling thread; when none opens, logs one line and
    // stays silent. The rendering thread does this itself.
    bool Open();
    void Pump() override;
    bool IsOpen() const override;
    bool TakeRendered(AudioClipRef& clip) override;
    // Blocks until the rendering thread is done (tests and benchmarks).
    void WaitUntilRendered();
    // The frames waiting in the device's queue: how long a sound mixed now waits to play.
    size_t QueuedFrames() const;
    // How full Pump keeps the queue now.
    size_t QueueTarget() const { return queueTarget_; }
    // Keeps the queue at this target, dry or not (a benchmark comparing targets).
    void SetQueueTarget(size_t frames);

    // What the device and its thread share; it lives as long as either of them.
    struct Loading;

private:
    void Load() override;  // renders the bank on a thread of its own
    void FollowTheFrames(size_t queued);

    std::shared_ptr<Loading> loading_;
    std::thread thread_;
    size_t queueTarget_ = kQueuedFrames;
    bool fixedTarget_ = false;
    bool playing_ = false;  // something has been queued: from now on a dry queue is a gap
    int calmPumps_ = 0;
    // Sized once, so a frame allocates nothing.
    std::vector<float> buffer_ = std::vector<float>(kMostQueuedFrames * AudioClip::kChannels);
    size_t taken_ = 0;           // clips handed to the game so far
};

}  // namespace gw
