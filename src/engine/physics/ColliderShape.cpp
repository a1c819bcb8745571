/*
 * Holds an outline, either a parallelogram or a circle, and answers containment, overlap and
 * bounds queries. A box is a corner with two edge vectors, so rotated and skewed boxes need no
 * special case; a circle keeps its centre in the same origin field. Overlaps chooses by the pair
 * of kinds: centre distance for two circles, separating axes for two boxes, containment and then
 * edge distance for a mixed pair. Degenerate shapes neither contain nor overlap anything, and
 * outlines that just touch count as overlapping.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kAreaEpsilon = 1e-12f;

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
Vector2 Perpendicular(Vector2 v) {
    return {-v.y, v.x};
}

float DistanceSquaredToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float lengthSquared = Dot(ab, ab);
    // Clamping keeps the nearest point on the segment, and a zero-length segment uses a instead of
    // dividing by zero. For p (3, 1) and the segment (0, 0) to (2, 0), t is 1.5, clamped to 1, and
    // the result is 2.
    const float t = lengthSquared > 0.0f ? mathf::Clamp01(Dot(p - a, ab) / lengthSquared) : 0.0f;
    const Vector2 d = p - (a + ab * t);
    return Dot(d, d);
}

// True when the projections of both corner sets onto the axis are apart.
bool SeparatedAlong(Vector2 axis, const Vector2 (&a)[4], const Vector2 (&b)[4]) {
    float minA = Dot(axis, a[0]);
    float maxA = minA;
    float minB = Dot(axis, b[0]);
    float maxB = minB;
    for (int i = 1; i < 4; ++i) {
        minA = std::min(minA, Dot(axis, a[i]));
        maxA = std::max(maxA, Dot(axis, a[i]));
        minB = std::min(minB, Dot(axis, b[i]));
        maxB = std::max(maxB, Dot(axis, b[i]));
    }
    // Strict comparisons, so ranges that share an end, such as [0, 1] and [1, 2], are not apart.
    return maxA < minB || maxB < minA;
}

}  // namespace

ColliderShape::ColliderShape(Kind kind, Vector2 origin, Vector2 edgeU, Vector2 edgeV, float radius)
    : kind_(kind), origin_(origin), edgeU_(edgeU), edgeV_(edgeV), radius_(radius) {}

ColliderShape ColliderShape::Box(Vector2 corner, Vector2 edgeU, Vector2 edgeV) {
    return {Kind::Box, corner, edgeU, edgeV, 0.0f};
}

ColliderShape ColliderShape::Circle(Vector2 centre, float radius) {
    return {Kind::Circle, centre, {}, {}, std::abs(radius)};
}

bool ColliderShape::degenerate() const {
    // The cross product is the box's signed area, zero when an edge is zero or the two are
    // parallel. Contains divides by it and relies on this check.
    return kind_ == Kind::Box ? std::abs(Cross(edgeU_, edgeV_)) <= kAreaEpsilon : radius_ <= 0.0f;
}

void ColliderShape::Corners(Vector2 (&out)[4]) const {
    // The order walks around the outline, so neighbours, with the last wrapping to the first,
    // share an edge; BoxOverlapsCircle depends on that.
    out[0] = origin_;
    out[1] = origin_ + edgeU_;
    out[2] = origin_ + edgeU_ + edgeV_;
    out[3] = origin_ + edgeV_;
}

bool ColliderShape::Contains(Vector2 point) const {
    if (degenerate()) {
        return false;
    }
    const Vector2 d = point - origin_;
    if (kind_ == Kind::Circle) {
        return Dot(d, d) <= radius_ * radius_;
    }
    // Solve d = a * edgeU + b * edgeV; inside when both lie in [0, 1].
    const float det = Cross(edgeU_, edgeV_);
    // Cramer's rule. With edges (2, 0) and (0, 1) and d (1, 0.5), det is 2 and both a and b are
    // 0.5: inside. A mirrored box has a negative det, whose sign cancels out.
    const float a = Cross(d, edgeV_) / det;
    const float b = Cross(edgeU_, d) / det;
    return a >= 0.0f && a <= 1.0f && b >= 0.0f && b <= 1.0f;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
    if (degenerate() || other.degenerate()) {
        return false;
    }
    if (kind_ == Kind::Circle && other.kind_ == Kind::Circle) {
        const Vector2 d = other.origin_ - origin_;
        const float reach = radius_ + other.radius_;
        // Comparing squares avoids a square root: radii 1 and 2 with centres 3 apart give 9 <= 9,
        // an overlap.
        return Dot(d, d) <= reach * reach;
    }
    if (kind_ == Kind::Box && other.kind_ == Kind::Box) {
        return BoxOverlapsBox(other);
    }
    return kind_ == Kind::Box ? BoxOverlapsCircle(other) : other.BoxOverlapsCircle(*this);
}

bool ColliderShape::BoxOverlapsBox(const ColliderShape& other) const {
    Vector2 mine[4];
    Vector2 theirs[4];
    Corners(mine);
    other.Corners(theirs);
    // Separating axes: the edge normals of both parallelograms.
    for (Vector2 edge : {edgeU_, edgeV_, other.edgeU_, other.edgeV_}) {
        // The axis needs no unit length, since both projections stretch by the same factor. One
        // gap is enough to prove the boxes apart.
        if (SeparatedAlong(Perpendicular(edge), mine, theirs)) {
            return false;
        }
    }
    return true;
}

bool ColliderShape::BoxOverlapsCircle(const ColliderShape& circle) const {
    // A small circle deep inside the box is far from all four edges, so the edge test alone would
    // miss it.
    if (Contains(circle.origin_)) {
        return true;
    }
    Vector2 corners[4];
    Corners(corners);
    const float radiusSquared = circle.radius_ * circle.radius_;
    for (int i = 0; i < 4; ++i) {
        if (DistanceSquaredToSegment(circle.origin_, corners[i], corners[(i + 1) % 4]) <=
            radiusSquared) {
            return true;
        }
    }
    return false;
}

Rect ColliderShape::bounds() const {
    if (kind_ == Kind::Circle) {
        return {origin_.x - radius_, origin_.y - radius_, 2.0f * radius_, 2.0f * radius_};
    }
    Vector2 corners[4];
    Corners(corners);
    // Starting from a corner, not from zero, keeps the world origin out of the bounds of a distant
    // box.
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
