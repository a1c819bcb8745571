#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

// Counters of the game (gems, score, stars, hit points, damage) stop at the limits of
// a 32-bit integer instead of wrapping round to a negative amount.
namespace saturating {

inline std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

inline std::int32_t Add(std::int32_t a, std::int32_t b) {
    return Clamped(std::int64_t{a} + std::int64_t{b});
}

inline std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    return Clamped(std::int64_t{a} - std::int64_t{b});
}

inline std::int32_t Multiply(std::int32_t a, std::int32_t b) {
    return Clamped(std::int64_t{a} * std::int64_t{b});
}

// A float result stored into a whole number: truncated toward zero, NaN as 0.
inline std::int32_t Truncated(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), kMin, kMax));
}

}  // namespace saturating

}  // namespace game
