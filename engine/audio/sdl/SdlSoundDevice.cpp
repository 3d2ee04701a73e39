#include "engine/audio/sdl/SdlSoundDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include "engine/audio/ScoreSynth.h"
#include "engine/platform/Log.h"
#include "engine/scene/Guard.h"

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

void NoDevice(const char* why) {
    Log(std::string("sound: no sound device (") + why + "); the game plays silently");
}

}  // namespace

SdlSoundDevice::~SdlSoundDevice() {
    cancel_.store(true);
    if (thread_.joinable()) thread_.join();
    if (IsOpen()) SDL_PauseAudioDevice(device_, 1);
}

bool SdlSoundDevice::Open() {
    if (IsOpen()) return true;
    std::lock_guard lock(processDeviceLock);
    if (processDevice == 0 && !OpenProcessDevice()) return false;
    buffer_.assign(kQueuedFrames, 0.0f);
    device_ = processDevice;
    SDL_ClearQueuedAudio(device_);
    SDL_PauseAudioDevice(device_, 0);
    open_.store(true, std::memory_order_release);
    return true;
}

bool SdlSoundDevice::OpenProcessDevice() {
    QuietSystemSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        NoDevice(SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = nullptr;  // pushed from the main thread with SDL_QueueAudio
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        NoDevice(SDL_GetError());  // the subsystem stays: quitting it waits on its threads
        return false;
    }
    processDevice = device;
    return true;
}

void SdlSoundDevice::Start(SoundBankMaker bank) {
    if (thread_.joinable() || !bank) return;
    rendered_.reserve(64);
    thread_ = std::thread([this, make = std::move(bank)] {
        Guarded("starting the sound", [&] {
            if (Open()) Render(make);
        });
    });
}

void SdlSoundDevice::Render(const SoundBankMaker& make) {
    if (cancel_.load()) return;
    const SoundBank bank = make();
    ScoreSynth synth;
    std::string error;
    if (!synth.LoadSoundFont(bank.soundFont, error)) {
        Log("sound: " + error + "; the game plays silently");
        return;
    }
    for (const Score& score : bank.scores) {
        AudioClipRef clip = synth.Render(score, &cancel_);
        if (!clip) return;  // stopping
        std::lock_guard lock(renderedLock_);
        rendered_.push_back(std::move(clip));
        renderedCount_.store(rendered_.size(), std::memory_order_release);
    }
}

bool SdlSoundDevice::TakeRendered(AudioClipRef& clip) {
    if (renderedCount_.load(std::memory_order_acquire) == taken_) return false;
    std::lock_guard lock(renderedLock_);
    clip = std::move(rendered_[taken_++]);
    return true;
}

void SdlSoundDevice::WaitUntilRendered() {
    if (thread_.joinable()) thread_.join();
}

void SdlSoundDevice::Pump() {
    if (!IsOpen()) return;
    const size_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
    if (queued >= kQueuedFrames) return;
    const size_t frames = kQueuedFrames - queued;
    AudioMixer::Instance().Mix(buffer_.data(), frames);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(frames * sizeof(float)));
}

}  // namespace gw
