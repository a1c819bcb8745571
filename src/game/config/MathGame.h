#pragma once

#include <cstdint>

namespace game {

// The hit-point formulas of enemy scaling.
class MathGame {
public:
    MathGame() = delete;

    // Hit points added by the (zero-based) level.
    static std::int32_t GetHpFollowTheLevel(std::int32_t _level);
    // _BaseHP plus a wave bonus that stays small in the early waves and climbs
    // steeply toward the last: round-half-even of sqrt((w^4 / 3) / (M - w + 1)),
    // in single precision. _wave is between 1 and _maxWave.
    static std::int32_t GetHpFollowTheWave(std::int32_t _wave, std::int32_t _maxWave,
                                           std::int32_t _BaseHP);
};

}  // namespace game
