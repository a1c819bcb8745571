#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

// The text without its colour markup (<color=#rrggbb>...</color>), which the game writes
// into some labels. The spans are drawn in the label's own colour.
std::string WithoutColourTags(const std::string& text);

// The sprite's shape centred in the rectangle, as large as fits.
Rect FitAspect(const Rect& rect, Vector2 spriteSize);

}  // namespace engine
