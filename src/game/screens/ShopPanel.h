#pragma once

#include <cstdint>

namespace game {

// The shop's tabs. The shop screen keeps `using PANEL = ShopPanel;` and opens the tab
// in ShopChoice::CHOOSE_PANEL each time it shows; TheUIManager sets it when a button
// opens the shop at a given tab.
enum class ShopPanel : std::int32_t { Gems, PowerUps, Coins, Towers };

struct ShopChoice {
    inline static ShopPanel CHOOSE_PANEL = ShopPanel::Gems;
};

}  // namespace game
