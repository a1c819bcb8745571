#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

// The player's skills; names are the keys of the shop table's skill rows.
namespace game::TheEnumManager {

enum class SKILL : std::int32_t {
    skill_guardian,
    skill_freeze,
    skill_fire_of_lord,
    skill_mine_on_road,
    skill_poison,
    Null,
};

}  // namespace game::TheEnumManager

namespace game {

template <>
struct EnumNames<TheEnumManager::SKILL> {
    static constexpr auto names = std::to_array<std::string_view>({
        "skill_guardian",
        "skill_freeze",
        "skill_fire_of_lord",
        "skill_mine_on_road",
        "skill_poison",
        "Null",
    });
};

}  // namespace game

namespace game::TheEnumManager {

// The skill whose name equals the text exactly (case-sensitive); Null otherwise.
SKILL ConverStringToEnum_Skill(std::string_view text);

}  // namespace game::TheEnumManager
