/*
 * Derives an enemy's table key and its boss status from its name.
 */
#include "game/battle/EnemyKinds.h"

namespace game::TheEnumManager {

std::string EnemyRowKey(ENEMY enemy) {
    return ToLowerKey(enemy);
}

bool IsBoss(ENEMY enemy) {
    return NameOf(enemy).find("boss") != std::string_view::npos;
}

}  // namespace game::TheEnumManager
