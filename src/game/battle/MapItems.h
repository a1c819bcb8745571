#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

// A level's theme and the markers that tell what a tapped object on the map is.
namespace game::TheEnumManager {

enum class KIND_OF_MAPS : std::int32_t { GlassMap, RedLand, SnowLand };

enum class ITEMS : std::int32_t { Background, PointBuilding, Tower, Hero, StartingWaveMark };

}  // namespace game::TheEnumManager

namespace game {

template <>
struct EnumNames<TheEnumManager::KIND_OF_MAPS> {
    static constexpr auto names =
        std::to_array<std::string_view>({"GlassMap", "RedLand", "SnowLand"});
};

template <>
struct EnumNames<TheEnumManager::ITEMS> {
    static constexpr auto names = std::to_array<std::string_view>(
        {"Background", "PointBuilding", "Tower", "Hero", "StartingWaveMark"});
};

}  // namespace game
