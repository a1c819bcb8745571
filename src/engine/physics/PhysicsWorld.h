#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderShape.h"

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
    struct Entry {
        Collider2D* collider;
        ColliderShape shape;
        Rect bounds;
    };

    static bool Participates(const Collider2D* collider);
    // The overlapping pairs with a trigger on at least one side, as indices into
    // entries_ (lower first), in the order a test of every pair would find them.
    void FindTriggerPairs();
    void SendTriggerStay(const Ref<Collider2D>& receiver, const Ref<Collider2D>& other);
    void SendMouseDown(GameObject& receiver);
    // Refs, not pointers: a callback may add components or destroy its object.
    const std::vector<Ref<Component>>& ComponentsOf(const GameObject& object);

    std::vector<Ref<Collider2D>> colliders_;
    // Scratch lists, kept so that a frame allocates nothing once warm.
    std::vector<Entry> entries_;
    std::vector<std::size_t> triggers_;
    std::vector<std::pair<std::size_t, std::size_t>> pairIndices_;
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> pairs_;
    std::vector<Ref<Component>> receivers_;
};

}  // namespace engine
