/*
 * Connects a vector tween to the Transform property chosen at construction. Read supplies the
 * start value and Write applies each interpolated one, so both switches must cover the same
 * properties.
 */
#include "engine/tween/TransformTweenNode.h"

namespace engine {

TransformTweenNode::TransformTweenNode(std::uint64_t id, GameObject& target, Property property,
                                       Vector3 to, float seconds)
    : EasedTweenNode(id, seconds),
      target_(Ref<GameObject>::ForLife(&target)),
      property_(property),
      to_(to) {}

// Needs a live target, as does Write: the reference is followed without a null check.
Vector3 TransformTweenNode::Read() const {
    const Transform& transform = target_->transform();
    switch (property_) {
        case Property::Position:
            return transform.position();
        case Property::LocalPosition:
            return transform.localPosition();
        case Property::LocalScale:
            return transform.localScale();
    }
    return {};
}

void TransformTweenNode::Write(Vector3 value) {
    Transform& transform = target_->transform();
    switch (property_) {
        // Sets the world position, so a parent that moves meanwhile does not shift the path,
        // unlike LocalPosition.
        case Property::Position:
            transform.SetPosition(value);
            return;
        case Property::LocalPosition:
            transform.SetLocalPosition(value);
            return;
        case Property::LocalScale:
            transform.SetLocalScale(value);
            return;
    }
}

}  // namespace engine
