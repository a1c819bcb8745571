/*
 * Joins enum names with fixed separators into the strings under which tower table rows and
 * templates are found.
 */
#include "game/config/TowerKinds.h"

namespace game::TheEnumManager {

std::string TowerRowKey(TOWER tower, TOWER_LEVEL level) {
    return ToString(tower) + "_" + ToString(level);
}

std::string TowerTemplatePath(TOWER tower) {
    return "Towers/" + ToString(tower);
}

}  // namespace game::TheEnumManager
