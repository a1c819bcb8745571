#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

// The difficulties, the levels' difficulty steps and the star colours that pay for upgrades.
namespace game::TheEnumManager {

enum class DIFFICUFT : std::int32_t { Normal, Hard, Nightmate };

enum class LEVEL_DIFFICIFT : std::int32_t {
    Level_1,
    Level_2,
    Level_3,
    Level_4,
    Level_5,
    Level_6,
    Level_7,
    Level_8,
    Level_9,
    Level_10,
};

// Same numbers as DIFFICUFT: each difficulty pays in the colour of its number.
enum class STAR : std::int32_t { white, blue, yellow };

}  // namespace game::TheEnumManager

namespace game {

template <>
struct EnumNames<TheEnumManager::DIFFICUFT> {
    static constexpr auto names = std::to_array<std::string_view>({"Normal", "Hard", "Nightmate"});
};

template <>
struct EnumNames<TheEnumManager::LEVEL_DIFFICIFT> {
    static constexpr auto names = std::to_array<std::string_view>({
        "Level_1",
        "Level_2",
        "Level_3",
        "Level_4",
        "Level_5",
        "Level_6",
        "Level_7",
        "Level_8",
        "Level_9",
        "Level_10",
    });
};

template <>
struct EnumNames<TheEnumManager::STAR> {
    static constexpr auto names = std::to_array<std::string_view>({"white", "blue", "yellow"});
};

}  // namespace game
