/*
 * Implements the vector operations that must guard against dividing by a zero length.
 */
#include "engine/core/Math.h"

namespace engine {

// Lengths up to 1e-5 give the zero vector, not a unit one.
Vector2 Vector2::Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? *this / m : Vector2{};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    const Vector2 delta = target - current;
    const float distance = delta.Magnitude();
    // Returning the target itself avoids overshoot and rounding drift. From (0, 0) to (3, 4) with
    // a step of 2, the distance is 5 and the result (1.2, 1.6).
    if (distance <= maxDistance || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDistance;
}

Vector3 Vector3::Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? *this / m : Vector3{};
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 delta = target - current;
    const float distance = delta.Magnitude();
    if (distance <= maxDistance || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDistance;
}

}  // namespace engine
