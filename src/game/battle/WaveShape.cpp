/*
 * Picks a wave's size by range: wave 12 gives 3 slots of 4 groups of 4 enemies, 48 in all.
 */
#include "game/battle/WaveShape.h"

namespace game {

WaveShape WaveShape::ForWave(std::int32_t wave) {
    if (wave <= 5) {
        return {1, 5};
    }
    if (wave <= 10) {
        return {2, 5};
    }
    if (wave <= 20) {
        return {3, 4};
    }
    return {kMostRoadSlots, 6};
}

}  // namespace game
