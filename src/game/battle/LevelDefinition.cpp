/*
 * Works out what a level leaves implicit: a fallback ground sprite named after its map kind, and
 * one combined enemy list, duplicates kept.
 */
#include "game/battle/LevelDefinition.h"

namespace game {

std::string LevelDefinition::GroundSprite() const {
    return ground.empty() ? "ground_" + game::ToString(eKindOfMap) : ground;
}

std::vector<LevelDefinition::ENEMY> LevelDefinition::EnemyKinds() const {
    std::vector<ENEMY> kinds = LIST_CONFIG_ENEMY_FOR_LEVEL;
    if (OBJ_BOSS) {
        kinds.push_back(*OBJ_BOSS);
    }
    return kinds;
}

}  // namespace game
