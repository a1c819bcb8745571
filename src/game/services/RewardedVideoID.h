#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

namespace game {

// Why a rewarded video is shown (TheAdsManager names it `REWARED_VIDEO`).
enum class RewardedVideoID : std::int32_t {
    Null,
    FreeGem,
    GetGift_Pack1,
    GetGift_Pack2,
    GetGift_Pack3
};

template <>
struct EnumNames<RewardedVideoID> {
    static constexpr auto names = std::to_array<std::string_view>(
        {"Null", "FreeGem", "GetGift_Pack1", "GetGift_Pack2", "GetGift_Pack3"});
};

}  // namespace game
