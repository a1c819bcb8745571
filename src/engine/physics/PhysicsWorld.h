#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class Component;
class GameObject;

// The colliders of the running world: point picking, trigger overlaps and
// OnMouseDown. The Runtime owns it and drives it at step 4 of each frame.
class PhysicsWorld {
public:
    // Called by every collider as it is created; the list keeps creation order.
    void Register(Collider2D& collider);

    // The active, enabled collider under the point whose layer is in the mask,
    // nearest the camera (lowest world z); on equal z the later created one, as it
    // is drawn on top. Null when none. The pointer is valid for this frame only.
    Collider2D* OverlapPoint(Vector2 worldPoint, int layerMask) const;

    // OnTriggerStay2D(other) on every component of both objects, for each pair of
    // active colliders that overlap and of which at least one is a trigger. Pairs
    // are found first, so callbacks that move, create or destroy colliders affect
    // the next frame; once either side is inactive or gone, no further calls.
    void DispatchTriggers();
    // A press this frame: OnMouseDown on every component of the object picked at the
    // pointer through the main camera. The IgnoreRaycast layer is never picked.
    void DispatchMouseDown(Vector2 screenPosition);

private:
    static bool Participates(const Collider2D* collider);
    static void SendTriggerStay(const Ref<Collider2D>& receiver, const Ref<Collider2D>& other);
    static void SendMouseDown(GameObject& receiver);

    std::vector<Ref<Collider2D>> colliders_;
};

}  // namespace engine
