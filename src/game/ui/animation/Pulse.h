#pragma once

#include "engine/core/Component.h"

namespace game {

// A highlight that swells to _magnitude and back, over and over, while its object is
// active (the tutorial points with it).
class Pulse : public engine::Component {
public:
    // Swells per second.
    float _frequency = 1.0f;
    // The scale at the top of a swell.
    float _magnitude = 1.2f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
