#pragma once

#include "game/towers/projectiles/BulletBezier.h"

namespace game {

// A plain stone on an arc: it never turns, hits its target on landing and leaves a
// crack in the ground.
class BulletStone : public BulletBezier {
protected:
    void OnLanded() override;
};

}  // namespace game
