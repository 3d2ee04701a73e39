/*
 * Turns vibration requests into SDL rumble on one cached controller. A single buzz is one rumble
 * call whose end SDL times; a waveform is stored, and Update starts each later step once SDL's
 * tick count reaches the current step's end. playing_ tells the two apart, so a new buzz or a
 * cancel ends a running waveform.
 */
#include "engine/platform/sdl/SdlVibrator.h"

#include <SDL.h>

#include <algorithm>

namespace gw {
namespace {
constexpr int kFullAmplitude = 255;
constexpr int kDefaultStrength = 160;  // what a phone's default amplitude feels like
}  // namespace

SdlVibrator::SdlVibrator() = default;

SdlVibrator::~SdlVibrator() {
    // The controller is closed before its subsystem shuts down.
    if (controller_) SDL_GameControllerClose(controller_);
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The first controller that can rumble; looked up again when it is unplugged.
_SDL_GameController* SdlVibrator::Controller() const {
    if (!subsystemTried_) {
        // Set whatever the outcome, so a failed start of the subsystem is not tried again at every
        // question.
        subsystemTried_ = true;
        subsystemUp_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
    if (!subsystemUp_) return nullptr;
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    // An unplugged controller's handle still has to be closed before the search replaces it.
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (c && SDL_GameControllerHasRumble(c)) {
            controller_ = c;
            break;
        }
        if (c) SDL_GameControllerClose(c);
    }
    return controller_;
}

bool SdlVibrator::HasVibrator() const {
    return Controller() != nullptr;
}

void SdlVibrator::Rumble(int amplitude, int64_t milliseconds) {
    SDL_GameController* c = Controller();
    if (!c) return;
    // The default is -1, which the clamp below would turn into 0, no rumble at all.
    if (amplitude == kDefaultAmplitude) amplitude = kDefaultStrength;
    // 257 stretches 0..255 over the whole 16-bit range: 255 gives 65535, the default 160 gives
    // 41120.
    const auto strength = static_cast<Uint16>(std::clamp(amplitude, 0, kFullAmplitude) * 257);
    const auto ms = static_cast<Uint32>(std::clamp<int64_t>(milliseconds, 0, 60000));
    SDL_GameControllerRumble(c, strength, strength, ms);
}

void SdlVibrator::Vibrate(int64_t milliseconds) {
    playing_ = false;
    Rumble(kDefaultAmplitude, milliseconds);
}

void SdlVibrator::OneShot(int64_t milliseconds, int amplitude) {
    playing_ = false;
    Rumble(amplitude, milliseconds);
}

void SdlVibrator::Waveform(const std::vector<int64_t>& timings, int repeat) {
    Waveform(timings, OffOnAmplitudes(timings.size()), repeat);
}

void SdlVibrator::Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                           int repeat) {
    // step_ indexes both lists, so they must be non-empty and equally long.
    if (timings.empty() || timings.size() != amplitudes.size()) return;
    timings_ = timings;
    amplitudes_ = amplitudes;
    // An index outside the list means play once: with 4 steps, 0 to 3 repeat, while 4 or -2 become
    // -1.
    repeat_ = repeat >= 0 && static_cast<size_t>(repeat) < timings.size() ? repeat : -1;
    step_ = 0;
    playing_ = true;
    StartStep();
}

void SdlVibrator::StartStep() {
    stepEndsAt_ = SDL_GetTicks64() + static_cast<uint64_t>(std::max<int64_t>(timings_[step_], 0));
    Rumble(amplitudes_[step_], timings_[step_]);
}

void SdlVibrator::Update() {
    if (!playing_ || SDL_GetTicks64() < stepEndsAt_) return;
    // At most one step starts per call. With 3 steps and repeat 1, step_ reaches 3 after the last
    // and goes back to 1, so step 0 plays only once.
    if (++step_ >= timings_.size()) {
        if (repeat_ < 0) {
            playing_ = false;
            return;
        }
        step_ = static_cast<size_t>(repeat_);
    }
    StartStep();
}

void SdlVibrator::Cancel() {
    playing_ = false;
    // Uses the cached controller directly, so cancelling never starts the subsystem or searches
    // for devices.
    if (SDL_GameController* c = controller_) SDL_GameControllerRumble(c, 0, 0, 0);
}

std::string SdlVibrator::OperatingSystem() const {
    return SDL_GetPlatform();
}

}  // namespace gw
