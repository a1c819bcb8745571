/*
 * Lists the kinds of counter board and gives each its text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

// The counters shown on boards (gems, coins, waves, hearts, stars).
namespace game::TheEnumManager {

enum class BOARD_INFO : std::int32_t {
    GemBoard,
    CoinBoard,
    WaveBoard,
    HeartBoard,
    StarToUpgradeBoard_Normal,
    StarToUpgradeBoard_Hard,
    StarToUpgradeBoard_Nightmate,
    TotalStarBoard_Normal,
    TotalStarBoard_Hard,
    TotalStarBoard_Nightmate,
};

}  // namespace game::TheEnumManager

namespace game {

template <>
struct EnumNames<TheEnumManager::BOARD_INFO> {
    // The texts stand in the order of the enumerators, which count from 0: WaveBoard is 2 and the
    // text at index 2 is "WaveBoard". A new kind must go into both lists at the same place.
    static constexpr auto names = std::to_array<std::string_view>({
        "GemBoard",
        "CoinBoard",
        "WaveBoard",
        "HeartBoard",
        "StarToUpgradeBoard_Normal",
        "StarToUpgradeBoard_Hard",
        "StarToUpgradeBoard_Nightmate",
        "TotalStarBoard_Normal",
        "TotalStarBoard_Hard",
        "TotalStarBoard_Nightmate",
    });
};

}  // namespace game
