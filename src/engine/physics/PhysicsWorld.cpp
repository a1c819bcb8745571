#include "engine/physics/PhysicsWorld.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

bool BoundsTouch(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

// Refs, not pointers: a callback may add components or destroy its object.
std::vector<Ref<Component>> ComponentsOf(const GameObject& object) {
    std::vector<Ref<Component>> components;
    for (const auto& c : object.components()) {
        components.emplace_back(c.get());
    }
    return components;
}

}  // namespace

void PhysicsWorld::Register(Collider2D& collider) {
    colliders_.emplace_back(collider);
}

bool PhysicsWorld::Participates(const Collider2D* collider) {
    return collider != nullptr && collider->isActiveAndEnabled();
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 worldPoint, int layerMask) const {
    Collider2D* nearest = nullptr;
    float nearestZ = 0.0f;
    for (const Ref<Collider2D>& ref : colliders_) {
        Collider2D* collider = ref.get();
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
    std::erase_if(colliders_, [](const Ref<Collider2D>& ref) { return ref == nullptr; });

    struct Entry {
        Collider2D* collider;
        ColliderShape shape;
        Rect bounds;
    };
    std::vector<Entry> entries;
    bool anyTrigger = false;
    for (const Ref<Collider2D>& ref : colliders_) {
        Collider2D* collider = ref.get();
        if (Participates(collider)) {
            const ColliderShape shape = collider->worldShape();
            entries.push_back({collider, shape, shape.bounds()});
            anyTrigger = anyTrigger || collider->isTrigger();
        }
    }
    if (!anyTrigger) {
        return;
    }

    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> pairs;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            const Entry& a = entries[i];
            const Entry& b = entries[j];
            if ((a.collider->isTrigger() || b.collider->isTrigger()) &&
                &a.collider->gameObject() != &b.collider->gameObject() &&
                BoundsTouch(a.bounds, b.bounds) && a.shape.Overlaps(b.shape)) {
                pairs.emplace_back(a.collider, b.collider);
            }
        }
    }

    for (const auto& [first, second] : pairs) {
        SendTriggerStay(first, second);
        SendTriggerStay(second, first);
    }
}

void PhysicsWorld::DispatchMouseDown(Vector2 screenPosition) {
    const Vector2 world = Camera::main().ScreenToWorldPoint(screenPosition);
    const int mouseLayers = ~Physics2D::LayerBit(Layer::IgnoreRaycast);
    if (Collider2D* picked = OverlapPoint(world, mouseLayers)) {
        SendMouseDown(picked->gameObject());
    }
}

void PhysicsWorld::SendTriggerStay(const Ref<Collider2D>& receiver, const Ref<Collider2D>& other) {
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

void PhysicsWorld::SendMouseDown(GameObject& receiver) {
    for (const Ref<Component>& component : ComponentsOf(receiver)) {
        if (component) {
            component->OnMouseDown();
        }
    }
}

}  // namespace engine
