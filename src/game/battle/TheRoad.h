#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// One road of a level: its points are the road object's children, in walking order.
// They are read once, at the road's first frame (or at the first question before it),
// so a road never changes during a battle.
class TheRoad : public engine::Component {
public:
    // Enemies spread over a band around the designed line.
    static constexpr float kOffsetY = 1.0f;
    static constexpr float kOffsetX = 0.4f;

    std::vector<engine::Vector2> LIST_POS;
    std::int32_t iTotalPos = 0;

    // Point _index (clamped to the road) with a fresh random offset of up to kOffsetY in
    // y and kOffsetX in x. A road without points answers its own position.
    engine::Vector2 GetPos(std::int32_t _index);
    // The first point as designed, without offset (where enemies are put on the road
    // and where the road's wave mark is looked for).
    engine::Vector2 FirstPos();

protected:
    void Start() override;

private:
    void ReadPoints();

    bool bPointsRead = false;
};

}  // namespace game
