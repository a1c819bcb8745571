/*
 * Builds the outline of the part of an image that a fill amount leaves visible. FilledOutline
 * clamps the amount, turns away empty cases, and lets Box cut a straight part or Radial a sector.
 * Both pass their points through At, which takes texture fractions from the full rectangle, so the
 * sprite is cut off rather than squeezed.
 */
#include "engine/platform/sdl/ImageFill.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

FillPoint At(const Rect& rect, Vector2 p) {
    return {p, {(p.x - rect.x) / rect.width, 1.0f - (p.y - rect.y) / rect.height}};
}

std::vector<FillPoint> Box(const Rect& full, const Rect& part) {
    return {At(full, {part.x, part.y}), At(full, {part.x + part.width, part.y}),
            At(full, {part.x + part.width, part.y + part.height}),
            At(full, {part.x, part.y + part.height})};
}

// Where the ray from the centre at this angle (radians, counter-clockwise from +x)
// leaves the rectangle.
Vector2 EdgeAt(const Rect& rect, float angle) {
    const Vector2 centre = rect.center();
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    const float halfWidth = rect.width * 0.5f;
    const float halfHeight = rect.height * 0.5f;
    // The nearer of the two sides ends the ray. A direction almost parallel to a side gets a huge
    // distance instead of a division by nearly zero.
    const float alongX = std::abs(direction.x) > 1e-6f ? halfWidth / std::abs(direction.x) : 1e30f;
    const float alongY = std::abs(direction.y) > 1e-6f ? halfHeight / std::abs(direction.y) : 1e30f;
    return centre + direction * std::min(alongX, alongY);
}

std::vector<FillPoint> Radial(const Rect& rect, float amount) {
    constexpr float kTwoPi = 2.0f * mathf::kPi;
    const float start = mathf::kPi * 0.5f;  // the top
    const float sweep = amount * kTwoPi;    // clockwise
    const Vector2 centre = rect.center();
    std::vector<FillPoint> outline{At(rect, centre), At(rect, EdgeAt(rect, start))};
    // The corners passed on the way, clockwise from the top: upper right first.
    const std::array<Vector2, 4> corners{
        Vector2{rect.x + rect.width, rect.y + rect.height}, Vector2{rect.x + rect.width, rect.y},
        Vector2{rect.x, rect.y}, Vector2{rect.x, rect.y + rect.height}};
    for (const Vector2 corner : corners) {
        const float angle = std::atan2(corner.y - centre.y, corner.x - centre.x);
        // Two full turns are added so that fmod works on a positive number. In a square filled to
        // 0.25 the upper right corner lies at 45 degrees of travel, below the sweep of 90, and is
        // kept; the lower right, at 135, is not.
        const float travelled = std::fmod(start - angle + 2.0f * kTwoPi, kTwoPi);
        if (travelled < sweep) {
            outline.push_back(At(rect, corner));
        }
    }
    outline.push_back(At(rect, EdgeAt(rect, start - sweep)));
    return outline;
}

}  // namespace

std::vector<FillPoint> FilledOutline(const Rect& rect, Image::FillMethod method, float amount) {
    const float fill = mathf::Clamp01(amount);
    // Positive sides are required from here on because At divides by width and height.
    if (fill <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) {
        return {};
    }
    switch (method) {
        case Image::FillMethod::Horizontal:
            return Box(rect, {rect.x, rect.y, rect.width * fill, rect.height});
        case Image::FillMethod::Vertical:
            return Box(rect, {rect.x, rect.y, rect.width, rect.height * fill});
        case Image::FillMethod::Radial360:
            return fill >= 1.0f ? Box(rect, rect) : Radial(rect, fill);
    }
    return {};
}

}  // namespace engine
