#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/ColorLerp.h"

namespace engine {

std::vector<Vector2> LineRenderer::WorldPoints() const {
    if (useWorldSpace_) {
        return points_;
    }
    std::vector<Vector2> world;
    world.reserve(points_.size());
    const Transform& t = transform();
    for (const Vector2 p : points_) {
        world.push_back(t.TransformPoint(p));
    }
    return world;
}

float LineRenderer::WidthAt(float fraction) const {
    return mathf::Lerp(startWidth_, endWidth_, fraction);
}

Color LineRenderer::ColorAt(float fraction) const {
    return LerpColor(startColor_, endColor_, fraction);
}

}  // namespace engine
