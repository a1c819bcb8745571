#pragma once

#include "engine/core/Component.h"

namespace engine {

// Base of everything drawn in the world (sprites, lines, particles, world text).
// Data only: the platform draws it. A renderer is drawn while it is enabled on an
// active object; the RenderQueue gives the order (see there).
class Renderer : public Component {
public:
    // Among renderers at the same world z, lower orders draw first (further back).
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
