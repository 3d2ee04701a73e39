// The kinds of haptic pulse; a vibration trigger's level is one of these values.
#pragma once

enum class HapticTypes : int {
    Selection = 0,
    LightImpact = 1,
    MediumImpact = 2,
    HeavyImpact = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
};
