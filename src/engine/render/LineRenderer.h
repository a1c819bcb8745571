#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline drawn in the world: lightning bolts, beams, guides. Width and colour
// run from the first point to the last, by distance along the line. Fewer than two
// points draw nothing.
class LineRenderer : public Renderer {
public:
    const std::vector<Vector2>& points() const { return points_; }
    // Into the list's own storage: a line moved every shot allocates nothing.
    void SetPoints(std::span<const Vector2> points) {
        points_.assign(points.begin(), points.end());
    }
    void SetPoints(std::initializer_list<Vector2> points) {
        points_.assign(points.begin(), points.end());
    }

    // World points by default; in local space the points move, turn and scale with
    // the object.
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

    // World units, across the line.
    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void SetWidth(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    void SetWidth(float width) { SetWidth(width, width); }

    Color startColor() const { return startColor_; }
    Color endColor() const { return endColor_; }
    void SetColors(Color start, Color end) {
        startColor_ = start;
        endColor_ = end;
    }
    void SetColor(Color color) { SetColors(color, color); }

    // Round corners: each inner point gives way to an arc of this radius (world units)
    // tangent to both of its segments, smaller where a segment is too short to hold it.
    // 0 keeps the corners sharp.
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }

    // The points as drawn: in world space, whichever space they are kept in, and with
    // the corners rounded.
    std::vector<Vector2> WorldPoints() const;
    // At a fraction of the way along the line, 0 at the first point, 1 at the last.
    float WidthAt(float fraction) const;
    Color ColorAt(float fraction) const;

private:
    std::vector<Vector2> points_;
    bool useWorldSpace_ = true;
    float cornerRadius_ = 0.0f;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
};

}  // namespace engine
