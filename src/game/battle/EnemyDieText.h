#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The death mark over a killed enemy: each time the effect is shown, one of its
// skull particle effects, picked at random, plays.
class EnemyDieText : public engine::Component {
public:
    // Filled with every particle effect below the object the first time it shows.
    std::vector<engine::Ref<engine::ParticleSystem>> _skulls;

protected:
    void OnEnable() override;
};

}  // namespace game
