/*
 * Finds the wave mark for a road in one pass, keeping the best index and distance so far.
 */
#include "game/battle/NearestWaveMark.h"

namespace game {

std::int32_t NearestWaveMark::IndexFor(std::span<const engine::Vector2> marks,
                                       engine::Vector2 roadStart) {
    if (marks.empty()) {
        return -1;
    }
    std::int32_t best = 0;
    float bestDistance = kSearchRadius;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const float distance = engine::Vector2::Distance(marks[i], roadStart);
        // Strictly less, so a mark exactly 5.0 away doesn't count; distances 6, 4, 4 give index 1.
        if (distance < bestDistance) {
            best = static_cast<std::int32_t>(i);
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace game
