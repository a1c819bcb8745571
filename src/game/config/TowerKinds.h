#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/foundation/EnumNames.h"

// The tower kinds and their levels; names are the keys of the tower table's rows.
namespace game::TheEnumManager {

enum class TOWER : std::int32_t {
    tower_soldier,
    tower_magic,
    tower_archer,
    tower_cannonner,
    soldier,
    tower_gunmen,
    tower_poison,
    tower_rocket_laucher,
    tower_thunder,
};

enum class TOWER_LEVEL : std::int32_t { level_1, level_2, level_3, level_4 };

}  // namespace game::TheEnumManager

namespace game {

template <>
struct EnumNames<TheEnumManager::TOWER> {
    static constexpr auto names = std::to_array<std::string_view>({
        "tower_soldier",
        "tower_magic",
        "tower_archer",
        "tower_cannonner",
        "soldier",
        "tower_gunmen",
        "tower_poison",
        "tower_rocket_laucher",
        "tower_thunder",
    });
};

template <>
struct EnumNames<TheEnumManager::TOWER_LEVEL> {
    static constexpr auto names =
        std::to_array<std::string_view>({"level_1", "level_2", "level_3", "level_4"});
};

}  // namespace game

namespace game::TheEnumManager {

// The tower table's row key: "tower_archer" at "level_2" is "tower_archer_level_2".
std::string TowerRowKey(TOWER tower, TOWER_LEVEL level);
// Tower templates are registered at "Towers/<TOWER name>".
std::string TowerTemplatePath(TOWER tower);

}  // namespace game::TheEnumManager
