#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "game/config/TowerKinds.h"

namespace testing_support {

class Harness;

// One step of a player's plan for a battle: a tower built on a placement, or the
// tower standing there upgraded.
struct BuildOrder {
    enum Kind { Build, Upgrade } kind;
    game::TheEnumManager::TOWER tower;
    engine::Vector2 at;
};

// Towers that win the shipped first level, at the placements by its road's bends.
const std::vector<BuildOrder>& LevelOneWinningOrders();

// Plays the running battle as a player does: taps each wave's mark as soon as it
// shows and, between taps, buys the next orders as soon as the coins allow, by
// tapping the placement and clicking the board's button.
class BattlePlayer {
public:
    explicit BattlePlayer(Harness& harness, std::vector<BuildOrder> orders = {});

    // Until the battle is won or lost (or 15 minutes of play have passed).
    void PlayToTheEnd();
    std::size_t ordersBought() const { return next_; }

private:
    void SpendTheCoins();
    void CallTheWave();
    void Tap(engine::Vector2 at);

    Harness& harness_;
    std::vector<BuildOrder> orders_;
    std::size_t next_ = 0;
};

}  // namespace testing_support
