#include "game/config/MathGame.h"
#include "game/foundation/SaturatingMath.h"

#include <cmath>

namespace game {

std::int32_t MathGame::GetHpFollowTheLevel(std::int32_t _level) {
    return saturating::Multiply(2, _level);
}

std::int32_t MathGame::GetHpFollowTheWave(std::int32_t _wave, std::int32_t _maxWave,
                                          std::int32_t _BaseHP) {
    const float p = std::pow(static_cast<float>(_wave), 4.0f);
    const float q = (p / 3.0f) / static_cast<float>(_maxWave - _wave + 1);
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const float bonus = std::nearbyint(std::sqrt(q));
    return saturating::Add(saturating::Truncated(bonus), _BaseHP);
}

}  // namespace game
