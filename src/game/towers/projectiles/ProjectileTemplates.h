#pragma once

#include "game/battle/PoolItems.h"

namespace engine {
class GameObject;
}

namespace game {

// The flight components of the pooled projectile templates, with their values:
// the arc shots of the archer, the rocket launcher, the cannon and the poison
// tower, the magic bolt, and the fire from the sky. The pooled-effect templates
// call it for each kind; kinds that do not fly get nothing.
class ProjectileTemplates {
public:
    using ITEMS_POOLING = TheEnumManager::ITEMS_POOLING;

    ProjectileTemplates() = delete;

    // The art of the falling fire is drawn heading this way (degrees; 0 is right),
    // while the fire's own rotation expects art that heads straight down.
    static constexpr float kFireArtHeading = -47.0f;

    static void Attach(ITEMS_POOLING eItem, engine::GameObject& root);
    // How long a tower's shot of the kind flies to a target at the range; 0 for a
    // kind that is not a tower's shot.
    static float FlightSeconds(ITEMS_POOLING eItem, float range);
};

}  // namespace game
