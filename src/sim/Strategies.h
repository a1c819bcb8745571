#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/config/TowerKinds.h"

namespace game {
class Tower;
}

namespace sim {

class BattleField;
class PlayerHands;

// A reference player. It is asked once per game second what to do and does it
// with taps only (PlayerHands). Three are built in:
//
// - none: builds nothing. It taps the first wave's mark (the battle waits for
//   that tap) and lets every later wave come on its countdown. Every level must
//   beat it.
// - greedy: a hasty player. It builds the cheapest kind that can hit the coming
//   wave on the empty placement that covers most of the wave's roads, and once no
//   placement near those roads is left, upgrades its cheapest tower there. It
//   calls every wave as soon as its mark shows and casts every charged skill at
//   the densest group of enemies.
// - planner: a careful player. Every coin goes where it adds the most effective
//   damage per second per coin on the roads in use: an upgrade is rated as the
//   (effective DPS x road length in range) it adds over its price, a build as what
//   the placement gives with the kind at its last level over the price of the whole
//   path, roads of the coming wave counting fully and the others a third. A kind
//   that cannot hit fliers counts only for the share of the coming wave, or of the
//   level, that walks, whichever is smaller; on a level that sends fliers it keeps
//   at least half of its damage able to hit them.
//   It saves up for the best move rather than buy a worse one, calls waves as soon
//   as they show, and casts skills like greedy, but only on a bunch of five or more.
class Strategy {
public:
    virtual ~Strategy() = default;
    virtual void Act(PlayerHands& hands) = 0;

    // "none", "greedy" or "planner"; null for another name.
    static std::unique_ptr<Strategy> Named(const std::string& name);
    static const std::vector<std::string>& Names();
};

// The building blocks the reference players share.
namespace moves {

using TOWER = game::TheEnumManager::TOWER;

void Build(PlayerHands& hands, const BattleField& field, TOWER kind, engine::Vector2 at);
void Upgrade(PlayerHands& hands, const BattleField& field, const game::Tower& tower);
// Taps the first mark shown, which starts the wave at once.
void CallTheWave(PlayerHands& hands, const BattleField& field);
// Every ready skill with charges, at the densest group of at least that many.
void CastSkills(PlayerHands& hands, const BattleField& field, int smallestGroup);

}  // namespace moves

}  // namespace sim
