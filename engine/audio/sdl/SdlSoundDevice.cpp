#include "engine/audio/sdl/SdlSoundDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>

#include "engine/audio/ScoreSynth.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace gw {
namespace {

extern "C" {
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
}

// ALSA writes lines of its own to stderr when a machine has no sound card. SDL loads the
// library by name, so the handler set here on the same library is the one it uses.
void QuietSystemSoundLibrary() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;  // SDL will not use it either
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&QuietAlsa);
    // Never closed: the handler must outlive SDL's use of the library.
}

// The device is opened once per process and left open until the process ends (closing
// it waits on SDL's driver threads); a later SdlSoundDevice takes it over.
std::mutex processDeviceLock;
SDL_AudioDeviceID processDevice = 0;

bool OpenProcessDevice() {
    QuietSystemSoundLibrary();
    auto noDevice = [](const char* why) {
        Log(std::string("sound: no sound device (") + why + "); the game plays silently");
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        noDevice(SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioClip::kChannels;  // the synth's left and right reach the speakers
    want.samples = 512;
    want.callback = nullptr;  // pushed from the main thread with SDL_QueueAudio
    SDL_AudioSpec have{};
    processDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // On failure the subsystem stays: quitting it waits on its threads.
    if (processDevice == 0) noDevice(SDL_GetError());
    return processDevice != 0;
}

}  // namespace

struct SdlSoundDevice::Loading {
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    std::atomic<uint32_t> device{0};  // set once the device is open
    std::mutex lock;
    std::vector<AudioClipRef> rendered;
    std::atomic<size_t> renderedCount{0};

    bool Open() {
        std::lock_guard hold(processDeviceLock);
        if (processDevice == 0 && !OpenProcessDevice()) return false;
        SDL_ClearQueuedAudio(processDevice);
        SDL_PauseAudioDevice(processDevice, 0);
        device.store(processDevice, std::memory_order_release);
        return true;
    }

    void Render(const SoundBankMaker& make) {
        if (cancel.load()) return;
        const SoundBank bank = make();
        ScoreSynth synth;
        std::string error;
        if (!synth.LoadSoundFont(bank.soundFont, error)) {
            Log("sound: " + error + "; the game plays silently");
            return;
        }
        for (const Score& score : bank.scores) {
            AudioClipRef clip = synth.Render(score, &cancel);
            if (!clip) return;  // stopping
            std::lock_guard hold(lock);
            rendered.push_back(std::move(clip));
            renderedCount.store(rendered.size(), std::memory_order_release);
        }
    }
};

SdlSoundDevice::~SdlSoundDevice() {
    if (loading_) loading_->cancel.store(true);
    if (thread_.joinable()) {
        // A thread inside the device's opening or the sound font's loading cannot stop
        // sooner; it holds its share of what it touches and ends by itself.
        if (loading_->done.load())
            thread_.join();
        else
            thread_.detach();
    }
    if (IsOpen()) SDL_PauseAudioDevice(loading_->device.load(), 1);
}

bool SdlSoundDevice::IsOpen() const {
    return loading_ && loading_->device.load(std::memory_order_acquire) != 0;
}

bool SdlSoundDevice::Open() {
    if (!loading_) loading_ = std::make_shared<Loading>();
    if (!IsOpen() && !loading_->Open()) return false;
    return true;
}

void SdlSoundDevice::Load() {
    if (!loading_) loading_ = std::make_shared<Loading>();
    loading_->rendered.reserve(64);
    thread_ = std::thread([loading = loading_, make = Bank()] {
        // Below the game's own threads: the frames come first.
        SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
        Guarded("starting the sound", [&] {
            if (loading->Open()) loading->Render(make);
        });
        loading->done.store(true);
    });
}

bool SdlSoundDevice::TakeRendered(AudioClipRef& clip) {
    if (!loading_ || loading_->renderedCount.load(std::memory_order_acquire) == taken_)
        return false;
    std::lock_guard hold(loading_->lock);
    clip = std::move(loading_->rendered[taken_++]);
    return true;
}

void SdlSoundDevice::WaitUntilRendered() {
    if (thread_.joinable()) thread_.join();
}

void SdlSoundDevice::FollowTheFrames(size_t queued) {
    if (playing_ && queued == 0) {
        queueTarget_ = std::min<size_t>(queueTarget_ + kQueueStep, kMostQueuedFrames);
        calmPumps_ = 0;
    } else if (++calmPumps_ >= kCalmPumps) {
        queueTarget_ = std::max<size_t>(queueTarget_ - std::min<size_t>(queueTarget_, kQueueStep),
                                        kQueuedFrames);
        calmPumps_ = 0;
    }
    playing_ = true;
}

size_t SdlSoundDevice::QueuedFrames() const {
    if (!IsOpen()) return 0;
    return SDL_GetQueuedAudioSize(loading_->device.load(std::memory_order_relaxed)) /
           (sizeof(float) * AudioClip::kChannels);
}

void SdlSoundDevice::SetQueueTarget(size_t frames) {
    queueTarget_ = std::min<size_t>(frames, kMostQueuedFrames);
    fixedTarget_ = true;
}

void SdlSoundDevice::Pump() {
    if (!IsOpen()) return;
    const size_t queued = QueuedFrames();
    if (!fixedTarget_) FollowTheFrames(queued);
    if (queued >= queueTarget_) return;
    const size_t frames = queueTarget_ - queued;
    AudioMixer::Instance().Mix(buffer_.data(), frames);
    SDL_QueueAudio(loading_->device.load(std::memory_order_relaxed), buffer_.data(),
                   static_cast<Uint32>(frames * sizeof(float) * AudioClip::kChannels));
}

}  // namespace gw
