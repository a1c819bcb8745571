#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

namespace game {

// What the next tap in the battle means (MainCode_Gameplay names it `INPUT_PLAYER`).
// What the next tap in the battle means.
enum class InputPlayer : std::int32_t { Normal, SHOW_UI, ReadyToUseSkill, ClickHero };

template <>
struct EnumNames<InputPlayer> {
    static constexpr auto names =
        std::to_array<std::string_view>({"Normal", "SHOW_UI", "ReadyToUseSkill", "ClickHero"});
};

}  // namespace game
