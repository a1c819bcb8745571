/*
 * Colliders are kept in creation order, which settles depth ties and the order of trigger calls.
 * Trigger dispatch has two stages: it gathers this frame's shapes and finds the overlapping pairs,
 * then sends the calls from a list of references, so what a callback does cannot change the pairs.
 * A press goes through the same point query that outside callers use and reaches the components of
 * one object.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

bool BoundsTouch(const Rect& a, const Rect& b) {
    // Touching edges count: spans 0 to 2 and 2 to 5 meet, and the exact test then decides.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

}  // namespace

void PhysicsWorld::Register(Collider2D& collider) {
    colliders_.push_back(Ref<Collider2D>::ForLife(&collider));
}

bool PhysicsWorld::Participates(const Collider2D* collider) {
    return collider != nullptr && collider->isActiveAndEnabled();
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 worldPoint, int layerMask) const {
    Collider2D* nearest = nullptr;
    float nearestZ = 0.0f;
    for (const Ref<Collider2D>& ref : colliders_) {
        Collider2D* collider = ref.get();
        // The null and active checks come first, so the layer and the shape are read only from a
        // collider that still exists.
        if (!Participates(collider) ||
            (layerMask & Physics2D::LayerBit(collider->gameObject().layer())) == 0 ||
            !collider->OverlapPoint(worldPoint)) {
            continue;
        }
        const float z = collider->worldZ();
        // <= so that on equal depth the later created collider wins.
        if (nearest == nullptr || z <= nearestZ) {
            nearest = collider;
            nearestZ = z;
        }
    }
    return nearest;
}

void PhysicsWorld::DispatchTriggers() {
    // Destroyed colliders leave the list here; erase_if keeps the rest in order, which the depth
    // tie and the pair order rely on.
    std::erase_if(colliders_, [](const Ref<Collider2D>& ref) { return ref == nullptr; });

    entries_.clear();
    triggers_.clear();
    for (const Ref<Collider2D>& ref : colliders_) {
        Collider2D* collider = ref.get();
        if (Participates(collider)) {
            if (collider->isTrigger()) {
                // The size before the push is the index this collider's entry is about to get.
                triggers_.push_back(entries_.size());
            }
            const ColliderShape shape = collider->worldShape();
            entries_.push_back({collider, shape, shape.bounds()});
        }
    }
    pairs_.clear();
    if (!triggers_.empty()) {
        FindTriggerPairs();
        for (const auto& [first, second] : pairIndices_) {
            // Indices become references here, since a callback may destroy a collider that a later
            // pair names.
            pairs_.emplace_back(entries_[first].collider, entries_[second].collider);
        }
    }
    entries_.clear();  // its pointers are for finding the pairs only
    for (const auto& [first, second] : pairs_) {
        SendTriggerStay(first, second);
        SendTriggerStay(second, first);
    }
}

// Triggers are few (ponds, mines) and colliders many (every enemy), so each
// trigger is tested against every collider rather than every collider against
// every other: linear in the colliders.
void PhysicsWorld::FindTriggerPairs() {
    pairIndices_.clear();
    for (const std::size_t t : triggers_) {
        for (std::size_t other = 0; other < entries_.size(); ++other) {
            // Two triggers make one pair, found from the earlier of them.
            if (other == t || (other < t && entries_[other].collider->isTrigger())) {
                continue;
            }
            // Tested in creation order, as a test of every pair would.
            const Entry& first = entries_[std::min(t, other)];
            const Entry& second = entries_[std::max(t, other)];
            if (&first.collider->gameObject() != &second.collider->gameObject() &&
                BoundsTouch(first.bounds, second.bounds) && first.shape.Overlaps(second.shape)) {
                pairIndices_.emplace_back(std::min(t, other), std::max(t, other));
            }
        }
    }
    // Pairs come grouped by trigger. With triggers 1 and 2 among four entries that all overlap,
    // (1,3) is found before (0,2); sorting gives (0,1), (0,2), (1,2), (1,3), (2,3).
    std::sort(pairIndices_.begin(), pairIndices_.end());
}

void PhysicsWorld::DispatchMouseDown(Vector2 screenPosition) {
    const Vector2 world = Camera::main().ScreenToWorldPoint(screenPosition);
    const int mouseLayers = ~Physics2D::LayerBit(Layer::IgnoreRaycast);
    if (Collider2D* picked = OverlapPoint(world, mouseLayers)) {
        SendMouseDown(picked->gameObject());
    }
}

void PhysicsWorld::SendTriggerStay(const Ref<Collider2D>& receiver, const Ref<Collider2D>& other) {
    // An earlier call may have destroyed the receiver, so it is checked before its object is asked
    // for.
    if (!Participates(receiver.get())) {
        return;
    }
    for (const Ref<Component>& component : ComponentsOf(receiver->gameObject())) {
        // Checked before each call: a callback may deactivate or destroy either side.
        if (!Participates(receiver.get()) || !Participates(other.get())) {
            return;
        }
        if (component) {
            component->OnTriggerStay2D(*other);
        }
    }
}

// Refills one shared list, so the result holds only until the next call; components added during a
// send are not part of it.
const std::vector<Ref<Component>>& PhysicsWorld::ComponentsOf(const GameObject& object) {
    receivers_.clear();
    for (const auto& c : object.components()) {
        receivers_.emplace_back(c.get());
    }
    return receivers_;
}

void PhysicsWorld::SendMouseDown(GameObject& receiver) {
    for (const Ref<Component>& component : ComponentsOf(receiver)) {
        if (component) {
            component->OnMouseDown();
        }
    }
}

}  // namespace engine
