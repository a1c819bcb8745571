#pragma once

#include "engine/core/Math.h"

namespace game {

// The straight flight shared by the homing bolt, the falling fire and the plain
// bullet.
class Flight {
public:
    Flight() = delete;

    // `from` moved toward `to` by at most _speed × this frame's game time step,
    // without overshooting.
    static engine::Vector2 Step(engine::Vector2 from, engine::Vector2 to, float _speed);
    // The same arrival test as the walkers': squared distance below 1e-10.
    static bool Arrived(engine::Vector2 a, engine::Vector2 b);
};

}  // namespace game
