#pragma once

#include <cstdint>
#include "engine/core/World.h"

namespace game {

// The shop's tabs. The shop screen keeps `using PANEL = ShopPanel;` and opens the tab
// in ShopChoice::CHOOSE_PANEL each time it shows; TheUIManager sets it when a button
// opens the shop at a given tab.
enum class ShopPanel : std::int32_t { Gems, PowerUps, Coins, Towers };

struct ShopChoice {
    // Kept in the running world's state, so a new world starts afresh.
    struct Shared {
        ShopPanel CHOOSE_PANEL = ShopPanel::Gems;
    };
    static ShopPanel& CHOOSE_PANEL() { return engine::State<Shared>().CHOOSE_PANEL; }
};

}  // namespace game
