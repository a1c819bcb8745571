#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random source of the game, seedable so that tests and the battle
// simulator are deterministic.
class Random {
public:
    // Integer in [min, max): the upper bound is excluded; min when max <= min.
    static int Range(int min, int max);
    // Float in [min, max]: both bounds included.
    static float Range(float min, float max);
    // Float in [0, 1].
    static float value();
    static void InitState(std::uint32_t seed);

private:
    static std::mt19937& Generator();
};

}  // namespace engine
