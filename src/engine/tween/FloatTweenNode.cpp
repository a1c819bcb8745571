/*
 * Stores the owner, range and setter of a float tween, and finds its GameObject through the owning
 * component, giving null when the owner reference is null.
 */
#include "engine/tween/FloatTweenNode.h"

namespace engine {

FloatTweenNode::FloatTweenNode(std::uint64_t id, Component& owner, float from, float to,
                               float seconds, std::function<void(float)> setter)
    : EasedTweenNode(id, seconds),
      owner_(Ref<Component>::ForLife(&owner)),
      from_(from),
      to_(to),
      setter_(std::move(setter)) {}

const GameObject* FloatTweenNode::target() const {
    const Component* owner = owner_.get();
    return owner != nullptr ? &owner->gameObject() : nullptr;
}

}  // namespace engine
