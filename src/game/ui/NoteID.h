#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

namespace game {

// The notices of the notice popup (Note names them `NOTE`); the battle HUD is the lowest
// layer that shows one.
enum class NoteID : std::int32_t {
    NotEnoughtCoin,
    NotEnoughtGem,
    WatchAdsToGetFreeGem,
    GetFreeGem,
    Need3StarToUnlock,
    RewardedVideo,
    ResetGame,
    TowerIsReady,
    AddContent,
};

template <>
struct EnumNames<NoteID> {
    static constexpr auto names = std::to_array<std::string_view>({
        "NotEnoughtCoin",
        "NotEnoughtGem",
        "WatchAdsToGetFreeGem",
        "GetFreeGem",
        "Need3StarToUnlock",
        "RewardedVideo",
        "ResetGame",
        "TowerIsReady",
        "AddContent",
    });
};

}  // namespace game
