/*
 * Declares a tween that takes its start value from the target when it begins and blends from there
 * to a fixed end value.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/EasedTweenNode.h"

namespace engine {

// Moves one vector of a GameObject's Transform to a target value.
class TransformTweenNode final : public EasedTweenNode {
public:
    enum class Property { Position, LocalPosition, LocalScale };

    TransformTweenNode(std::uint64_t id, GameObject& target, Property property, Vector3 to,
                       float seconds);

    bool Alive() const override { return target_ != nullptr; }
    const GameObject* target() const override { return target_.get(); }

protected:
    // Reading the start here and not in the constructor lets a tween queued behind another
    // continue from where that one left the object.
    void Begin() override { from_ = Read(); }
    void Show(float progress) override { Write(from_ * (1.0f - progress) + to_ * progress); }

private:
    Vector3 Read() const;
    void Write(Vector3 value);

    Ref<GameObject> target_;
    Property property_;
    // Holds no real start value until Begin has run.
    Vector3 from_;
    Vector3 to_;
};

}  // namespace engine
