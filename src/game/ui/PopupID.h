#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

namespace game {

// The popups (ThePopupManager names them `POP_UP`); the battle, which pauses while one
// shows, is the lowest layer that asks for them.
// The popup layer's list of screens is indexed by this value.
enum class PopupID : std::int32_t {
    Setting,
    Note,
    Gameover,
    Victory,
    Shop,
    Quit,
    AboutUs,
    Rate,
    CheckIn,
    Ready,
    RewardedVideo,
    Tutorial,
};

template <>
struct EnumNames<PopupID> {
    static constexpr auto names = std::to_array<std::string_view>({
        "Setting",
        "Note",
        "Gameover",
        "Victory",
        "Shop",
        "Quit",
        "AboutUs",
        "Rate",
        "CheckIn",
        "Ready",
        "RewardedVideo",
        "Tutorial",
    });
};

}  // namespace game
