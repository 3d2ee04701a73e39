/*
 * Turns haptic types into calls on the vibrator service, choosing the call by API level. Each type
 * maps to a duration with an amplitude or to a pattern, which goes to one of the AndroidVibrate
 * overloads. These check for a vibrator first, so a device without one does nothing. The API level
 * and the effect class lookup are kept in session fields after first use, and effects sent out are
 * also recorded in VibrationEffect.
 */
#include "game/services/AndroidTaptic.h"

#include <cctype>

#include "engine/platform/Vibrator.h"

gw::Vibrator* AndroidTaptic::AndroidVibrator() {
    gw::Vibrator& service = gw::Vibration();
    return service.HasVibrator() ? &service : nullptr;
}

int AndroidTaptic::ParseSdkVersion(const std::string& operatingSystem) {
    const size_t dash = operatingSystem.find('-');
    if (dash == std::string::npos) return -1;
    // At most three characters are looked at: "API-28 (" gives "28 " and so 28, while "-2x" fails
    // on the letter and gives -1.
    const std::string digits = operatingSystem.substr(dash + 1, 3);
    int value = 0;
    size_t i = 0;
    for (; i < digits.size() && std::isdigit(static_cast<unsigned char>(digits[i])); ++i)
        value = value * 10 + (digits[i] - '0');
    // No leading digit means there is no number, which must not be mistaken for level 0.
    if (i == 0) return -1;
    for (; i < digits.size(); ++i)
        if (digits[i] != ' ') return -1;  // only trailing blanks may follow the number
    return value;
}

int AndroidTaptic::AndroidSDKVersion() {
    // Here -1 means not read yet. A failed parse is stored as 0 instead, so the text is not parsed
    // again on each call.
    if (_sdkVersion == -1) {
        const int parsed = ParseSdkVersion(gw::Vibration().OperatingSystem());
        // A system that names no API level (a desktop, a browser) gets the plain calls.
        _sdkVersion = parsed >= 0 ? parsed : kNoApiLevel;
    }
    return _sdkVersion;
}

void AndroidTaptic::VibrationEffectClassInitialization() {
    if (effectClassLookedUp_) return;
    // A separate flag is needed because false is also a valid result of the lookup.
    effectClassLookedUp_ = true;
    // The effect class ships with API level 26.
    VibrationEffectClass = AndroidSDKVersion() >= 26;
}

bool AndroidTaptic::UsesEffects() {
    if (AndroidSDKVersion() < 26) return false;
    VibrationEffectClassInitialization();
    return VibrationEffectClass;
}

void AndroidTaptic::AndroidVibrate(int64_t milliseconds) {
    if (gw::Vibrator* v = AndroidVibrator()) v->Vibrate(milliseconds);
}

void AndroidTaptic::AndroidVibrate(int64_t milliseconds, int amplitude) {
    gw::Vibrator* v = AndroidVibrator();
    if (!v || !UsesEffects()) {
        // Without effects the amplitude is dropped and only the duration is kept; the plain
        // overload checks for the vibrator itself.
        AndroidVibrate(milliseconds);
        return;
    }
    // A one-shot is recorded as a single timing and amplitude, with -1 for no repeat.
    VibrationEffect = {VibrationEffectRecord::Kind::OneShot, {milliseconds}, {amplitude}, -1};
    v->OneShot(milliseconds, amplitude);
}

void AndroidTaptic::AndroidVibrate(const std::vector<int64_t>& pattern,
                                   const std::vector<int>& amplitudes, int repeat) {
    gw::Vibrator* v = AndroidVibrator();
    if (!v) return;
    if (AndroidSDKVersion() < 26) {
        v->Waveform(pattern, repeat);  // no amplitudes before the effect class
        return;
    }
    if (!UsesEffects()) return;
    VibrationEffect = {VibrationEffectRecord::Kind::Waveform, pattern, amplitudes, repeat};
    v->Waveform(pattern, amplitudes, repeat);
}

void AndroidTaptic::AndroidVibrate(const std::vector<int64_t>& pattern, int repeat) {
    gw::Vibrator* v = AndroidVibrator();
    if (!v) return;
    if (AndroidSDKVersion() < 26) {
        v->Waveform(pattern, repeat);
        return;
    }
    if (!UsesEffects()) return;
    // The amplitude list stays empty because this overload leaves the strength to the service.
    VibrationEffect = {VibrationEffectRecord::Kind::Waveform, pattern, {}, repeat};
    v->Waveform(pattern, repeat);
}

void AndroidTaptic::AndroidCancelVibrations() {
    if (gw::Vibrator* v = AndroidVibrator()) v->Cancel();
}

void AndroidTaptic::Vibrate() {
    // Goes through the plain overload, so MediumAmplitude plays no part here.
    AndroidVibrate(MediumDuration);
}

void AndroidTaptic::Vib() {
    // The platform's default handheld buzz.
    if (gw::Vibrator* v = AndroidVibrator()) v->Vibrate(400);
}

void AndroidTaptic::Haptic(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection:
        case HapticTypes::LightImpact:
            AndroidVibrate(LightDuration, LightAmplitude);
            break;
        case HapticTypes::MediumImpact:
            AndroidVibrate(MediumDuration, MediumAmplitude);
            break;
        case HapticTypes::HeavyImpact:
            AndroidVibrate(HeavyDuration, HeavyAmplitude);
            break;
        case HapticTypes::Success:
            // Plays 20 ms at amplitude 40, pauses 20 ms, then plays 80 ms at 255. The patterns
            // copy the duration and amplitude fields once at initialization, so changing those
            // fields later affects the single impacts but not the patterns.
            AndroidVibrate(_successPattern, _successPatternAmplitude, -1);
            break;
        case HapticTypes::Warning:
            AndroidVibrate(_warningPattern, _warningPatternAmplitude, -1);
            break;
        case HapticTypes::Failure:
            AndroidVibrate(_failurePattern, _failurePatternAmplitude, -1);
            break;
    }
}
