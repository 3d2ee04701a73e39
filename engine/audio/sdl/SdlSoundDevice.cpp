#include "engine/audio/sdl/SdlSoundDevice.h"

#include <SDL.h>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"

namespace gw {

SdlSoundDevice::SdlSoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("sound: no audio (") + SDL_GetError() + "); playing silently");
        return;
    }
    subsystemUp_ = true;
    SDL_AudioSpec want{};
    want.freq = AudioClip::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = nullptr;  // pushed from the main thread with SDL_QueueAudio
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log(std::string("sound: no audio device opens (") + SDL_GetError() + "); playing silently");
        return;
    }
    buffer_.assign(kQueuedFrames, 0.0f);
    SDL_PauseAudioDevice(device_, 0);
}

SdlSoundDevice::~SdlSoundDevice() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundDevice::Pump() {
    if (!device_) return;
    const size_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
    if (queued >= kQueuedFrames) return;
    const size_t frames = kQueuedFrames - queued;
    AudioMixer::Instance().Mix(buffer_.data(), frames);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(frames * sizeof(float)));
}

}  // namespace gw
