#pragma once

#include "engine/core/Math.h"

namespace game {

// The curve of the arc projectiles.
class Bezier {
public:
    Bezier() = delete;

    // The quadratic curve from `from` (t 0) to `to` (t 1) whose control point is
    // their midpoint raised by `high` on the y axis.
    static engine::Vector2 GetBezier(engine::Vector2 from, engine::Vector2 to, float t, float high);
};

}  // namespace game
