#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// A bar drawn in the world above its owner: a background and a fill sprite. The
// fill is scaled along x by Value from its left edge, so an empty bar shows only
// the background.
class WorldBar : public engine::Component {
public:
    // The colours of one bar; enemies and soldiers tell apart by them.
    struct Look {
        engine::Color back;
        engine::Color fill;
    };

    engine::Ref<engine::GameObject> _bg;
    engine::Ref<engine::GameObject> _fg;

    // A full bar on a new "HpBar" child of the owner, offset from the owner's feet.
    static WorldBar& AddTo(engine::GameObject& owner, engine::Vector2 offset, Look look);

    // The fill fraction, kept within [0, 1] (a negative fraction shows empty).
    float Value() const { return value_; }
    void SetValue(float value);

private:
    float value_ = 1.0f;
};

}  // namespace game
