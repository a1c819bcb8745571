#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"

namespace game {

// Which wave mark a road shows: the mark nearest to the road's first point among
// those closer than kSearchRadius, the earlier one on a tie, and the first mark when
// none is that close. -1 when there are no marks.
struct NearestWaveMark {
    static constexpr float kSearchRadius = 5.0f;

    static std::int32_t IndexFor(std::span<const engine::Vector2> marks, engine::Vector2 roadStart);
};

}  // namespace game
