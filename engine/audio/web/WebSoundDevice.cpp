#include "engine/audio/web/WebSoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipFile.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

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
    mixed_.assign(kBufferFrames * AudioClip::kChannels, 0.0f);
    samples_.assign(kBufferFrames * AudioClip::kChannels, 0);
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
    AudioMixer::Instance().Mix(mixed_.data(), kBufferFrames);
    std::transform(mixed_.begin(), mixed_.end(), samples_.begin(), [](float s) {
        return static_cast<int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    });
    alBufferData(buffer, AL_FORMAT_STEREO16, samples_.data(),
                 static_cast<ALsizei>(samples_.size() * sizeof(int16_t)), AudioClip::kRate);
    alSourceQueueBuffers(source_, 1, &buffer);
}

void WebSoundDevice::Start(SoundBankMaker bank) {
    if (bank_ || !bank) return;
    bank_ = std::move(bank);
    if (shown_) LoadClips();
}

void WebSoundDevice::FirstFrameShown() {
    if (shown_) return;
    shown_ = true;
    if (bank_) LoadClips();
}

void WebSoundDevice::LoadClips() {
    if (loaded_ || !IsOpen()) return;  // where nothing plays, nothing loads
    loaded_ = true;
    Guarded("reading the page's clips", [this] {
        const SoundBank bank = bank_();
        for (const Score& score : bank.scores) {
            const std::string path = std::string(kClipFolder) + "/" + ClipFileName(score.name);
            AudioClipRef clip = ReadClipFile(path, score.name);
            if (!clip) {
                Log("sound: the page carries no clip " + score.name + "; playing silently");
                clips_.clear();
                return;
            }
            clips_.push_back(std::move(clip));
        }
        Log("sound: " + std::to_string(clips_.size()) + " clips read from the page");
    });
}

bool WebSoundDevice::TakeRendered(AudioClipRef& clip) {
    if (clips_.empty()) return false;
    clip = std::move(clips_.front());
    clips_.pop_front();
    return true;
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
