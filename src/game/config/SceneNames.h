#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

// The scenes; a member's name is the name the scene is loaded by.
namespace game::TheEnumManager {

enum class SCENE : std::int32_t {
    Gameplay,
    LevelSelection,
    Menu,
    Upgrade,
    EndGame,
    Encyclopedia,
};

}  // namespace game::TheEnumManager

namespace game {

template <>
struct EnumNames<TheEnumManager::SCENE> {
    static constexpr auto names = std::to_array<std::string_view>(
        {"Gameplay", "LevelSelection", "Menu", "Upgrade", "EndGame", "Encyclopedia"});
};

}  // namespace game
