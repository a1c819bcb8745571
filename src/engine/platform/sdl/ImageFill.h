#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace engine {

// A point of a filled image's outline: where it is (reference space) and which
// point of the sprite shows there (fractions, v down as textures count).
struct FillPoint {
    Vector2 position;
    Vector2 uv;
};

// The visible part of an image filled to `amount` (0..1), as a triangle fan
// around the first point. Horizontal fills from the left, vertical from the
// bottom, radial clockwise from the top, as cool-down clocks run. Empty when
// nothing shows.
std::vector<FillPoint> FilledOutline(const Rect& rect, Image::FillMethod method, float amount);

}  // namespace engine
