#pragma once

#include <cstdint>

namespace engine {

// The clock of the running Runtime. Game time is scaled by timeScale (0 pauses
// it); unscaled time follows the real frame step, clamped to 0.1 s per frame.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount();

    // Precise clocks for the engine's own waits; float loses precision after hours.
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
};

struct Clock {
    static constexpr float kMaxStep = 0.1f;

    double time = 0.0;
    double unscaledTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;

    void Advance(float realStep);
};

}  // namespace engine
