#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Clips the UI below it to its own RectTransform: parts outside are not hit by
// the pointer, and the platform does not draw them. A scroll view's viewport
// carries one so that scrolled-away items cannot be tapped.
class RectMask2D : public Component {
public:
    // True when the point is inside the mask's rectangle (a mask without a
    // RectTransform clips nothing).
    bool Contains(Vector2 screen) const;
};

}  // namespace engine
