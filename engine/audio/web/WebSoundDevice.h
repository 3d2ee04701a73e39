// The browser's sound: Web Audio through emscripten's OpenAL, fed from the main thread.
// Each frame Pump() refills the buffers the browser has played with freshly mixed sound,
// so a few buffers always wait in the queue. The browser starts its audio only after
// the player's first touch or click; until then the queue simply runs dry.
//
// The page cannot run the score synthesiser: the build renders each score into an Ogg
// Opus clip (engine/audio/ClipFile.h) under kClipFolder, and once the first frame is
// shown the browser's decoder decodes the clip of each score of the bank from there, at
// the mixer's rate; each clip is handed over as it is decoded.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/audio/ClipFile.h"
#include "engine/audio/SoundDevice.h"

namespace gw {

class WebSoundDevice : public SoundDeviceLoadingAfterFirstFrame {
public:
    static constexpr int kBuffers = 4;
    static constexpr int kBufferFrames = 1024;             // about 23 ms each
    static constexpr const char* kClipFolder = "/sounds";  // where the page's build puts them

    // Opens the page's audio; when it cannot, logs one line and stays silent.
    WebSoundDevice();
    ~WebSoundDevice() override;
    WebSoundDevice(const WebSoundDevice&) = delete;
    WebSoundDevice& operator=(const WebSoundDevice&) = delete;

    void Pump() override;
    bool IsOpen() const override { return source_ != 0; }
    bool TakeRendered(AudioClipRef& clip) override;
    // The browser has decoded clip index (left and right null when it could not).
    void ClipDecoded(int index, const float* left, const float* right, int frames);

private:
    struct Decode {
        ClipEntry entry;
        ClipMix mix;  // the score's, which the file does not carry
    };
    void Queue(unsigned buffer);
    void Load() override;  // asks the browser to decode the page's clips

    std::vector<Decode> decodes_;  // asked of the browser, in order
    size_t answered_ = 0, decoded_ = 0;
    std::deque<AudioClipRef> clips_;  // decoded, not yet taken
    bool heard_ = false;              // the first sound has been mixed

    void* device_ = nullptr;
    void* context_ = nullptr;
    unsigned source_ = 0;
    std::array<unsigned, kBuffers> buffers_{};
    std::vector<float> mixed_;  // sized once, so a frame allocates nothing
    std::vector<int16_t> samples_;
};

}  // namespace gw
