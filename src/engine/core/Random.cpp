/*
 * Draws all numbers from one shared generator, seeded from the system's random device on first use
 * until InitState replaces the seed.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    // An empty range consumes no draw, so the sequence that follows is unaffected.
    if (max <= min) {
        return min;
    }
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    if (max <= min) {
        return min;
    }
    // 24 random bits map exactly onto float steps and reach both ends.
    constexpr std::uint32_t kSteps = 1u << 24;
    // The distribution includes kSteps itself, which lets t reach 1; a draw of half of kSteps
    // gives 0.5.
    const std::uint32_t draw = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(Generator());
    const float t = static_cast<float>(draw) / static_cast<float>(kSteps);
    return min + (max - min) * t;
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

}  // namespace engine
