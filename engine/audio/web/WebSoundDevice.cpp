#include "engine/audio/web/WebSoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"

namespace gw {

WebSoundDevice::WebSoundDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log("sound: the browser offers no audio; playing silently");
        return;
    }
    device_ = device;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log("sound: the browser's audio does not start; playing silently");
        if (context) alcDestroyContext(context);
        return;
    }
    context_ = context;
    alGenSources(1, &source_);
    alGenBuffers(kBuffers, buffers_.data());
    mixed_.assign(kBufferFrames, 0.0f);
    samples_.assign(kBufferFrames, 0);
    for (unsigned buffer : buffers_) Queue(buffer);
    alSourcePlay(source_);
}

WebSoundDevice::~WebSoundDevice() {
    if (source_) {
        alSourceStop(source_);
        alDeleteSources(1, &source_);
        alDeleteBuffers(kBuffers, buffers_.data());
    }
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(static_cast<ALCcontext*>(context_));
    if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void WebSoundDevice::Queue(unsigned buffer) {
    AudioMixer::Instance().Mix(mixed_.data(), mixed_.size());
    std::transform(mixed_.begin(), mixed_.end(), samples_.begin(), [](float s) {
        return static_cast<int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    });
    alBufferData(buffer, AL_FORMAT_MONO16, samples_.data(),
                 static_cast<ALsizei>(samples_.size() * sizeof(int16_t)), AudioClip::kRate);
    alSourceQueueBuffers(source_, 1, &buffer);
}

void WebSoundDevice::Pump() {
    if (!source_) return;
    ALint played = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Queue(buffer);
    }
    // After a stall (a hidden tab) the queue ran dry and the source stopped.
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(source_);
}

}  // namespace gw
