// The game's random numbers: one seeded generator per run, so a headless run repeats exactly
// and two runs in one process draw their own.
#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Session.h"

namespace gw {

class Random {
public:
    static void Seed(uint64_t seed) { Engine().seed(seed); }
    // An integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Engine());
    }
    // A float in [min, max], both ends included.
    static float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min,
                                                     std::nextafter(max, max + 1.0f))(Engine());
    }
    static float Value() { return Range(0.0f, 1.0f); }

private:
    static std::mt19937_64& Engine() {
        static SessionField<std::mt19937_64> engine{std::mt19937_64(20261223)};
        return engine.Value();
    }
};

}  // namespace gw
