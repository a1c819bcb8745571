#pragma once

#include <string>

#include "game/config/TowerKinds.h"

namespace game {

// The soldier templates, one per level, and the barracks template.
//
// A soldier ("Soldiers/soldier_level_<n>") is a root on IgnoreRaycast (taps go
// through it) with Soldier (eTower soldier at its level), a circle collider and the
// death sound's source; its first child "Render" is the figure (sprite "soldier",
// tinted by level, and an animator with the Idle, Move and Attack clips), then the
// health bar, green to tell it from the enemies'. The guardian skill's groups are
// made of level_1 soldiers.
//
// The barracks ("Towers/tower_soldier") is the common tower base with TowerSoldier
// and its level picture on "Render".
class SoldierTemplates {
public:
    using TOWER_LEVEL = TheEnumManager::TOWER_LEVEL;

    static constexpr const char* kIdleClip = "Idle";
    static constexpr const char* kMoveClip = "Move";
    static constexpr const char* kAttackClip = "Attack";
    static constexpr const char* kDeathSound = "Audio/soldier_die";

    SoldierTemplates() = delete;

    static std::string TemplatePath(TOWER_LEVEL eTowerLevel);
    static void RegisterAll();
};

}  // namespace game
