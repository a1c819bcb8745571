/*
 * Copies the positions of a road's child objects once and answers point queries from that copy;
 * each query triggers the read itself, so it also works before Start.
 */
#include "game/battle/TheRoad.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

void TheRoad::Start() {
    ReadPoints();
}

void TheRoad::ReadPoints() {
    if (bPointsRead) {
        return;
    }
    bPointsRead = true;
    const auto& points = transform().children();
    iTotalPos = static_cast<std::int32_t>(points.size());
    for (const engine::Transform* point : points) {
        LIST_POS.push_back(point->position());
    }
}

engine::Vector2 TheRoad::GetPos(std::int32_t _index) {
    ReadPoints();
    if (iTotalPos == 0) {
        return transform().position();
    }
    // With 5 points, -1 becomes 0 and 7 becomes 4. The empty road must return earlier, since
    // std::clamp needs its upper bound not below its lower one.
    const std::int32_t index = std::clamp(_index, 0, iTotalPos - 1);
    engine::Vector2 pos = LIST_POS[static_cast<std::size_t>(index)];
    pos.y += engine::Random::Range(-kOffsetY, kOffsetY);
    pos.x += engine::Random::Range(-kOffsetX, kOffsetX);
    return pos;
}

engine::Vector2 TheRoad::FirstPos() {
    ReadPoints();
    return iTotalPos == 0 ? engine::Vector2(transform().position()) : LIST_POS.front();
}

}  // namespace game
