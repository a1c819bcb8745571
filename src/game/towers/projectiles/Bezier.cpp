/*
 * Evaluates one point of a projectile's arc; at t 0.5 the curve stands high / 2 above the chord.
 */
#include "game/towers/projectiles/Bezier.h"

namespace game {

engine::Vector2 Bezier::GetBezier(engine::Vector2 from, engine::Vector2 to, float t, float high) {
    const engine::Vector2 control = (from + to) * 0.5f + engine::Vector2{0.0f, high};
    const float u = 1.0f - t;
    return from * (u * u) + control * (2.0f * u * t) + to * (t * t);
}

}  // namespace game
