#pragma once

#include <functional>
#include <string>

#include "game/battle/PoolItems.h"

namespace engine {
class GameObject;
}

namespace game {

// Plain templates for the pooled effects, one per ITEMS_POOLING value, registered
// at "Effects/<name>". Each switches itself off after its life (TimeLife), so it
// returns to its pool. Projectiles carry their flight instead (ProjectileTemplates)
// and switch themselves off when they land.
class PoolEffectTemplates {
public:
    using ITEMS_POOLING = TheEnumManager::ITEMS_POOLING;

    PoolEffectTemplates() = delete;

    static std::string TemplatePath(ITEMS_POOLING eItem);
    // How many of each the battle pre-creates.
    static int DefaultPoolSize(ITEMS_POOLING eItem);
    // Seconds a shown effect stays out of its pool; 0 for one that switches itself
    // off when its job is done.
    static float Life(ITEMS_POOLING eItem);
    // What a layer above adds to a pooled item's template (the towers' projectiles
    // their flight), after its look.
    using Behaviour = std::function<void(ITEMS_POOLING eItem, engine::GameObject& root)>;
    static void RegisterAll(const Behaviour& addBehaviour);
};

}  // namespace game
