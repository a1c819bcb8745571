#pragma once

#include <cstddef>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"

namespace sim {

class BattleField;

// How much road lies within a reach of a point, remembered for the battle: the
// roads never change, and the players ask about the same placements and reaches
// at every decision.
class RoadReach {
public:
    // Length of the field's road (by index) within `range` of `at`.
    float Of(const BattleField& field, engine::Vector2 at, float range, std::size_t road);
    // Summed over the roads.
    float Of(const BattleField& field, engine::Vector2 at, float range,
             const std::vector<std::size_t>& roads);

private:
    std::map<std::tuple<float, float, float, std::size_t>, float> known_;
};

}  // namespace sim
