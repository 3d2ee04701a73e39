// Game time and real time of the fixed-step loop.
#pragma once

#include <cstdint>

namespace gw {

struct Time {
    static constexpr double kStep = 1.0 / 60.0;

    float timeScale = 1.0f;
    float deltaTime = 0.0f;          // game time of this frame: kStep * timeScale
    float unscaledDeltaTime = 0.0f;  // real time of this frame: kStep
    double time = 0.0;               // game seconds since the scene started
    double realTime = 0.0;           // real seconds since the scene started
    int64_t frameCount = 0;

    void BeginFrame() {
        ++frameCount;
        unscaledDeltaTime = static_cast<float>(kStep);
        deltaTime = static_cast<float>(kStep * timeScale);
        time += deltaTime;
        realTime += kStep;
    }
};

}  // namespace gw
