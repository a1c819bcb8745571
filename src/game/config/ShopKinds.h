#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

// The kinds of the shop table's rows.
namespace game::TheEnumManager {

// Value 0 has no name: it is also the kind of a shop row whose kind text is not
// recognised, and no shop panel lists it.
enum class KIND_OF_SHOP : std::int32_t { Reserved, ShopCoin, ShopSkill };

}  // namespace game::TheEnumManager

namespace game {

template <>
struct EnumNames<TheEnumManager::KIND_OF_SHOP> {
    static constexpr auto names = std::to_array<std::string_view>({"", "ShopCoin", "ShopSkill"});
};

}  // namespace game
