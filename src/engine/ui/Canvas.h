#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic;

// The root of a screen-space UI tree. A root canvas (no canvas above it) covers
// the 1280×720 reference screen; canvases draw and take the pointer by sorting
// order, higher in front. A canvas nested in another draws as part of it.
// Registers with the running EventSystem when created.
class Canvas : public Component {
public:
    Canvas();

    static Rect referenceRect();

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool isRootCanvas() const;

    // The active, enabled graphics of this canvas back to front: depth-first
    // hierarchy order, so a child is over its parent and a later sibling over an
    // earlier one. Pointers are valid for this frame only.
    std::vector<Graphic*> GraphicsBackToFront() const;

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
