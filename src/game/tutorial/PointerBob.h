#pragma once

#include "engine/core/Component.h"

namespace game {

// Moves its object up and down above its resting place, so that a pointing hand
// reads as alive and draws the eye.
class PointerBob : public engine::Component {
public:
    // World units above the resting place at the top of a bob.
    float _height = 0.25f;
    // Bobs per second.
    float _frequency = 1.5f;

protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
