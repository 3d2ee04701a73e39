// Plays haptic pulses on the phone's vibrator service: amplitude-controlled effects
// from API level 26 on, plain durations before. Everything is class-level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Session.h"
#include "game/services/HapticTypes.h"

namespace gw {
class Vibrator;
}

// An effect as the vibrator service is given it: one pulse, or a waveform.
struct VibrationEffectRecord {
    enum class Kind { None, OneShot, Waveform } kind = Kind::None;
    std::vector<int64_t> timings;
    std::vector<int> amplitudes;
    int repeat = -1;
};

class AndroidTaptic {
public:
    static inline int64_t LightDuration = 20;
    static inline int64_t MediumDuration = 40;
    static inline int64_t HeavyDuration = 80;
    static inline int LightAmplitude = 40;
    static inline int MediumAmplitude = 120;
    static inline int HeavyAmplitude = 255;

    // Patterns alternate off and on times in milliseconds, starting with an off time of 0;
    // an amplitude of 0 marks the off steps.
    static inline const std::vector<int64_t> _successPattern{0, LightDuration, LightDuration,
                                                             HeavyDuration};
    static inline const std::vector<int> _successPatternAmplitude{0, LightAmplitude, 0,
                                                                  HeavyAmplitude};
    static inline const std::vector<int64_t> _warningPattern{0, HeavyDuration, LightDuration,
                                                             MediumDuration};
    static inline const std::vector<int> _warningPatternAmplitude{0, HeavyAmplitude, 0,
                                                                  MediumAmplitude};
    static inline const std::vector<int64_t> _failurePattern{0,
                                                             MediumDuration,
                                                             LightDuration,
                                                             MediumDuration,
                                                             LightDuration,
                                                             HeavyDuration,
                                                             LightDuration,
                                                             LightDuration};
    static inline const std::vector<int> _failurePatternAmplitude{
        0, MediumAmplitude, 0, MediumAmplitude, 0, HeavyAmplitude, 0, LightAmplitude};

    // The last effect made for the vibrator service.
    static inline gw::SessionField<VibrationEffectRecord> VibrationEffect{};
    // Whether the effect class of API level 26 is there; looked up on first need.
    static inline gw::SessionField<bool> VibrationEffectClass{false};

    static void Haptic(HapticTypes type);
    static void Haptic(int type) { Haptic(static_cast<HapticTypes>(type)); }
    static void AndroidVibrate(int64_t milliseconds);
    static void AndroidVibrate(int64_t milliseconds, int amplitude);
    static void AndroidVibrate(const std::vector<int64_t>& pattern,
                               const std::vector<int>& amplitudes, int repeat);
    static void AndroidVibrate(const std::vector<int64_t>& pattern, int repeat);
    static void AndroidCancelVibrations();
    static void Vibrate();
    static void Vib();
    // The API level of the phone's system, read once from the vibrator's description of
    // it; kNoApiLevel when the system names none.
    static int AndroidSDKVersion();
    static constexpr int kNoApiLevel = 0;
    static void VibrationEffectClassInitialization();

    // The API level written in an operating-system text ("Android OS 9 / API-28 (...)"):
    // the three characters after the first "-"; -1 when there is no number there.
    static int ParseSdkVersion(const std::string& operatingSystem);

private:
    // The vibrator service, or null when the device has none.
    static gw::Vibrator* AndroidVibrator();
    static bool UsesEffects();
    static inline gw::SessionField<int> _sdkVersion{-1};
    static inline gw::SessionField<bool> effectClassLookedUp_{false};
};
