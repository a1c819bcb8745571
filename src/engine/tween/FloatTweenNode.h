#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/EasedTweenNode.h"

namespace engine {

// Hands a float moving from one value to another to a setter, on behalf of a component.
class FloatTweenNode final : public EasedTweenNode {
public:
    FloatTweenNode(std::uint64_t id, Component& owner, float from, float to, float seconds,
                   std::function<void(float)> setter);

    bool Alive() const override { return owner_ != nullptr; }
    const GameObject* target() const override;

protected:
    void Show(float progress) override { setter_(from_ * (1.0f - progress) + to_ * progress); }

private:
    Ref<Component> owner_;
    float from_;
    float to_;
    std::function<void(float)> setter_;
};

}  // namespace engine
