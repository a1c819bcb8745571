#pragma once

#include "engine/core/Math.h"

namespace engine {

// A collider's outline in world units at one moment: a parallelogram (a box after
// the rotation, mirroring and scale of its object) or a circle. Values are
// transient: build a fresh one whenever the object may have moved.
class ColliderShape {
public:
    // corner is one corner of the box; edgeU and edgeV are its two edges from there.
    static ColliderShape Box(Vector2 corner, Vector2 edgeU, Vector2 edgeV);
    static ColliderShape Circle(Vector2 centre, float radius);

    // Points on the outline count as inside. A box or circle squashed to zero area
    // (an object scaled to 0) contains and overlaps nothing.
    bool Contains(Vector2 point) const;
    bool Overlaps(const ColliderShape& other) const;
    // Axis-aligned bounds: a cheap test before the exact one.
    Rect bounds() const;

private:
    enum class Kind { Box, Circle };

    ColliderShape(Kind kind, Vector2 origin, Vector2 edgeU, Vector2 edgeV, float radius);
    bool degenerate() const;
    void Corners(Vector2 (&out)[4]) const;
    bool BoxOverlapsBox(const ColliderShape& other) const;
    bool BoxOverlapsCircle(const ColliderShape& circle) const;

    Kind kind_;
    Vector2 origin_;  // box: a corner; circle: the centre
    Vector2 edgeU_;
    Vector2 edgeV_;
    float radius_;
};

}  // namespace engine
