// Where mixed sound goes. The device is fed from the main thread once a frame (Pump),
// so the mixer needs no lock; the headless twin plays and mixes nothing.
//
// The game's sounds are written as scores and rendered by the device's own thread once
// the game asks (Start) and the window shows its first frame: the device opens there,
// then the sound font loads and each score becomes a clip, handed to the main thread by
// TakeRendered. So the first frame never waits for sound, and where nothing plays,
// nothing loads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Score.h"

namespace gw {

struct SoundBank {
    std::string soundFont;      // a General MIDI sound font (.sf2)
    std::vector<Score> scores;  // rendered in this order
};
// Made on the device's thread, so that reading the scores costs the main thread nothing.
using SoundBankMaker = std::function<SoundBank()>;

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Tops up the device's queue from the audio mixer; called once a frame.
    virtual void Pump() = 0;
    virtual bool IsOpen() const = 0;
    // Opens the device and renders the bank off the main thread, once the first frame is
    // on screen; the first call counts.
    virtual void Start(SoundBankMaker /*bank*/) {}
    // The window has shown its first frame: from now on sound may load.
    virtual void FirstFrameShown() {}
    // The next clip rendered since the last call, on the main thread; false when none.
    virtual bool TakeRendered(AudioClipRef& /*clip*/) { return false; }
};

// A device that loads its sounds once the game has asked for them (Start) and the first
// frame is on screen, whichever comes last; each happens once.
class SoundDeviceLoadingAfterFirstFrame : public SoundDevice {
public:
    void Start(SoundBankMaker bank) final {
        if (bank_ || !bank) return;
        bank_ = std::move(bank);
        if (shown_) Load();
    }
    void FirstFrameShown() final {
        if (shown_) return;
        shown_ = true;
        if (bank_) Load();
    }

protected:
    // Called once, when both have happened.
    virtual void Load() = 0;
    const SoundBankMaker& Bank() const { return bank_; }

private:
    SoundBankMaker bank_;
    bool shown_ = false;
};

class SilentSoundDevice : public SoundDevice {
public:
    void Pump() override {}
    bool IsOpen() const override { return false; }
};

// The device of this run (a silent one until the program installs its own).
SoundDevice& Sound();
void SetSound(SoundDevice* device);

}  // namespace gw
