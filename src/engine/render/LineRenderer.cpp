/*
 * Prepares a polyline for drawing. WorldPoints brings the points into world space and, when a
 * corner radius is set, passes them through RoundCorners, which keeps both end points and has
 * AppendRoundCorner replace each inner one with an arc. WidthAt and ColorAt blend separately, by
 * the fraction the caller supplies.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/ColorLerp.h"

namespace engine {

namespace {

// Short enough chords that a strip along the arc shows no facets.
constexpr float kMaxArcStepDegrees = 10.0f;
// Nearly straight joins need no arc; a line that turns back has no room for one.
constexpr float kMinTurnRadians = 1.0f * mathf::kDeg2Rad;

// Positive when b lies counter-clockwise of a; this gives the turn angle its sign.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

Vector2 Rotated(Vector2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The corner between the segments before→corner and corner→after as an arc tangent to
// both. The arc takes at most half of either segment, so neighbouring arcs never overlap.
void AppendRoundCorner(Vector2 before, Vector2 corner, Vector2 after, float radius,
                       std::vector<Vector2>& out) {
    const float inLength = Vector2::Distance(before, corner);
    const float outLength = Vector2::Distance(corner, after);
    // Repeated points leave a segment without a direction, and dividing by its length would give
    // NaN.
    if (inLength <= 0.0f || outLength <= 0.0f) {
        out.push_back(corner);
        return;
    }
    const Vector2 in = (corner - before) / inLength;
    const Vector2 onward = (after - corner) / outLength;
    // Signed angle from one heading to the next: positive for a left turn, 0 for straight on, near
    // pi either way for a line that doubles back.
    const float turn = std::atan2(Cross(in, onward), Dot(in, onward));
    if (std::abs(turn) < kMinTurnRadians || std::abs(turn) > mathf::kPi - kMinTurnRadians) {
        out.push_back(corner);
        return;
    }
    const float halfTurnTan = std::tan(std::abs(turn) * 0.5f);
    // Distance from the corner to where the arc touches each segment. For a 90 degree turn with
    // radius 1 and segments of 1 and 4, the tangent of half the turn is 1, so the wanted 1 is cut
    // to 0.5 and the fitted radius is 0.5 too.
    const float tangent = std::min(radius * halfTurnTan, 0.5f * std::min(inLength, outLength));
    const float fitted = tangent / halfTurnTan;
    const Vector2 start = corner - in * tangent;
    const Vector2 left{-in.y, in.x};
    // The centre lies on the inside of the bend: left of the incoming segment for a left turn,
    // right of it for a right turn.
    const Vector2 centre = start + left * (turn > 0.0f ? fitted : -fitted);
    // A 45 degree turn gives ceil(4.5) = 5 steps and so 6 points. The minimum turn checked above
    // guarantees at least one step, so share never divides by zero.
    const int steps =
        static_cast<int>(std::ceil(std::abs(turn) * mathf::kRad2Deg / kMaxArcStepDegrees));
    for (int i = 0; i <= steps; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        out.push_back(centre + Rotated(start - centre, turn * share));
    }
}

std::vector<Vector2> RoundCorners(const std::vector<Vector2>& points, float radius) {
    // Without an inner point there is no corner, and this also keeps front() and back() below off
    // an empty list.
    if (points.size() < 3) {
        return points;
    }
    std::vector<Vector2> rounded{points.front()};
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        AppendRoundCorner(points[i - 1], points[i], points[i + 1], radius, rounded);
    }
    rounded.push_back(points.back());
    return rounded;
}

}  // namespace

std::vector<Vector2> LineRenderer::WorldPoints() const {
    std::vector<Vector2> world;
    if (useWorldSpace_) {
        world = points_;
    } else {
        world.reserve(points_.size());
        const Transform& t = transform();
        for (const Vector2 p : points_) {
            world.push_back(t.TransformPoint(p));
        }
    }
    // Rounded after the transform, so the radius stays in world units whatever the object's scale.
    return cornerRadius_ > 0.0f ? RoundCorners(world, cornerRadius_) : world;
}

float LineRenderer::WidthAt(float fraction) const {
    return mathf::Lerp(startWidth_, endWidth_, fraction);
}

Color LineRenderer::ColorAt(float fraction) const {
    return LerpColor(startColor_, endColor_, fraction);
}

}  // namespace engine
