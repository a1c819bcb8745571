/*
 * Defines the identifiers of the pooled effects and projectiles together with their text names,
 * which also form part of the template paths.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

// The pooled effects and projectiles; the pool list is indexed by this value.
namespace game::TheEnumManager {

// Values run from 0 without gaps, and loops over the enumeration depend on that. Inserting an
// entry shifts the index of those after it.
enum class ITEMS_POOLING : std::int32_t {
    Bullet_TowerStone,
    Bullet_TowerArcher,
    Bullet_TowerMagic,
    BowDetail,
    CrackHole,
    BloodOfEnemy,
    Explosion_of_mine,
    FreezeEff,
    Smock,
    FireFromSky,
    CircleLight_Freeze,
    BloodMark,
    CircleLight_Hero,
    Bullet_RocketLaucher,
    Explosion_of_Rocket,
    Bullet_Posion,
    Explosion_Poision,
    EffEnemyText,
    Effect_LevelUp,
};

}  // namespace game::TheEnumManager

namespace game {

template <>
struct EnumNames<TheEnumManager::ITEMS_POOLING> {
    // Matched to the enumeration by position: CrackHole has value 4 and its name stands at index
    // 4. A new value needs its name at the same place here.
    static constexpr auto names = std::to_array<std::string_view>({
        "Bullet_TowerStone",
        "Bullet_TowerArcher",
        "Bullet_TowerMagic",
        "BowDetail",
        "CrackHole",
        "BloodOfEnemy",
        "Explosion_of_mine",
        "FreezeEff",
        "Smock",
        "FireFromSky",
        "CircleLight_Freeze",
        "BloodMark",
        "CircleLight_Hero",
        "Bullet_RocketLaucher",
        "Explosion_of_Rocket",
        "Bullet_Posion",
        "Explosion_Poision",
        "EffEnemyText",
        "Effect_LevelUp",
    });
};

}  // namespace game
