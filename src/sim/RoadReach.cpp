/*
 * Caches road coverage by exact position, range and road index. The field is not part of the key,
 * so one instance must serve only fields with the same roads.
 */
#include "sim/RoadReach.h"

#include "sim/BattleField.h"

namespace sim {

float RoadReach::Of(const BattleField& field, engine::Vector2 at, float range, std::size_t road) {
    const auto key = std::make_tuple(at.x, at.y, range, road);
    const auto found = known_.find(key);
    if (found != known_.end()) {
        return found->second;
    }
    // An index outside the field's roads throws here, before anything is stored.
    const float length = BattleField::Coverage(at, range, field.AllRoads().at(road));
    known_.emplace(key, length);
    return length;
}

float RoadReach::Of(const BattleField& field, engine::Vector2 at, float range,
                    const std::vector<std::size_t>& roads) {
    float length = 0.0f;
    for (const std::size_t road : roads) {
        length += Of(field, at, range, road);
    }
    return length;
}

}  // namespace sim
