#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

namespace game {

// An enemy's state (Enemy names it `STATUS`).
enum class EnemySTATUS : std::int32_t { Init, Moving, Attacking, Die, CompleteMission };

template <>
struct EnumNames<EnemySTATUS> {
    static constexpr auto names =
        std::to_array<std::string_view>({"Init", "Moving", "Attacking", "Die", "CompleteMission"});
};

}  // namespace game
