/*
 * Builds table keys and sorts enemy kinds from enumerator names, so editing a name changes
 * behaviour too.
 */
#include "game/foundation/TheEnumManager.h"

namespace game {

TheEnumManager::SKILL TheEnumManager::ConverStringToEnum_Skill(std::string_view text) {
    return ParseOr(text, SKILL::Null);
}

std::string TheEnumManager::TowerRowKey(TOWER tower, TOWER_LEVEL level) {
    return ToString(tower) + "_" + ToString(level);
}

std::string TheEnumManager::EnemyRowKey(ENEMY enemy) {
    return ToLowerKey(enemy);
}

bool TheEnumManager::IsBoss(ENEMY enemy) {
    // The search is case-sensitive: "boss_bear" matches, "enemy_bad" does not.
    return NameOf(enemy).find("boss") != std::string_view::npos;
}

}  // namespace game
