#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace game {

// What an enemy needs of the soldier it fights back: where it stands and how to
// hurt it. A soldier is a component that also implements this; the enemy holds it
// through a Ref to the component, so a soldier destroyed mid-fight is simply gone.
class EnemyOpponent {
public:
    virtual ~EnemyOpponent() = default;
    // (1000, 1000) once the soldier has no transform left.
    virtual engine::Vector2 GetCurrentPos() const = 0;
    virtual void ReduceHP(std::int32_t _damage) = 0;
};

}  // namespace game
