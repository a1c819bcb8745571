#pragma once

#include <string>

#include "game/battle/PoolItems.h"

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
    static void RegisterAll();
};

}  // namespace game
