// Where mixed sound goes. The device is fed from the main thread once a frame (Pump),
// so the mixer needs no lock; the headless twin plays and mixes nothing.
#pragma once

namespace gw {

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Tops up the device's queue from the audio mixer; called once a frame.
    virtual void Pump() = 0;
    virtual bool IsOpen() const = 0;
};

class SilentSoundDevice : public SoundDevice {
public:
    void Pump() override {}
    bool IsOpen() const override { return false; }
};

}  // namespace gw
