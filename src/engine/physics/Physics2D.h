#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// Queries on the colliders of the running world.
class Physics2D {
public:
    // Layer masks carry one bit per engine::Layer value.
    static constexpr int kAllLayers = ~0;
    static constexpr int LayerBit(Layer layer) { return 1 << static_cast<int>(layer); }

    // The active, enabled collider under the world point nearest the camera
    // (lowest z; the later created on a tie), or null. Valid for this frame only:
    // keep a Ref<Collider2D> to hold on to it.
    static Collider2D* OverlapPoint(Vector2 worldPoint, int layerMask = kAllLayers);
};

}  // namespace engine
