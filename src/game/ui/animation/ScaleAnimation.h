#pragma once

#include "engine/core/Component.h"

namespace game {

// Pop and vanish: each time its object becomes active it starts at its own scale, grows
// (or shrinks) to 1 and then shrinks to nothing, all within _duration.
class ScaleAnimation : public engine::Component {
public:
    float _duration = 1.0f;
    // The share of _duration spent reaching 1; the rest is spent vanishing.
    float _startToEndRatio = 0.5f;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    float _defaultScale = 1.0f;
};

}  // namespace game
