/*
 * Moves a point toward another at constant speed, independent of the frame rate, and tells when
 * the two have met.
 */
#include "game/towers/projectiles/Flight.h"

#include "engine/core/Time.h"

namespace game {

engine::Vector2 Flight::Step(engine::Vector2 from, engine::Vector2 to, float _speed) {
    return engine::Vector2::MoveTowards(from, to, _speed * engine::Time::deltaTime());
}

bool Flight::Arrived(engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 d = a - b;
    // The bound equals a distance of 0.00001 units; comparing squares needs no root.
    return d.x * d.x + d.y * d.y < 1e-10f;
}

}  // namespace game
