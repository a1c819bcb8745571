#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

namespace game {

// The kinds of skill zone that hurt the enemies standing in them.
// The kind of a skill zone that hurts the enemies standing in it.
enum class SUPPORTER : std::int32_t { Poison, MineOnTheRoad };

template <>
struct EnumNames<SUPPORTER> {
    static constexpr auto names = std::to_array<std::string_view>({"Poison", "MineOnTheRoad"});
};

}  // namespace game
