#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/EnemyKinds.h"
#include "game/config/TowerKinds.h"

namespace game {
class Enemy;
class Tower;
}  // namespace game

namespace sim {

// What a player sees of the battle, read from the running game: the empty
// placements, the towers, the roads the coming wave walks, the enemies, the coins
// and which kinds can be built. Rebuilt for every decision; it keeps nothing
// across frames but the roads, which never change during a battle.
class BattleField {
public:
    using TOWER = game::TheEnumManager::TOWER;
    using ENEMY = game::TheEnumManager::ENEMY;
    using Polyline = std::vector<engine::Vector2>;

    BattleField();

    std::vector<engine::Vector2> EmptyPlacements() const;
    // The towers the player built (the guardian skill's soldiers are towers to the
    // game, but cannot be upgraded).
    std::vector<engine::Ref<game::Tower>> Towers() const;
    std::vector<engine::Ref<game::Enemy>> Enemies() const;
    // The marks shown now: the coming wave waits for them.
    std::vector<engine::Vector2> ShownMarks() const;
    std::int32_t Coins() const;
    std::int32_t Wave() const;

    // The roads of the configured wave (all roads before the first), by index
    // into AllRoads, and the others.
    const std::vector<std::size_t>& RoadsInUse() const { return inUse_; }
    const std::vector<std::size_t>& OtherRoads() const { return others_; }
    const std::vector<Polyline>& AllRoads() const { return roads_; }
    // The kinds the configured wave sends, one per road slot.
    std::vector<ENEMY> KindsOfTheWave() const;
    // Share of the wave's slots that fly (cannons cannot hit them).
    float AirShareOfTheWave() const;
    // Share of the level's kinds that fly.
    static float AirShareOfTheLevel();

    // Length of the road within the range of a point.
    static float Coverage(engine::Vector2 at, float range, const Polyline& road);
    // A point of the field away from every placement, tower and mark: a tap there
    // only closes the boards.
    engine::Vector2 BareGround() const;
    // The centre of the biggest bunch of enemies within the radius, and its size.
    std::pair<engine::Vector2, int> DensestGroup(float radius) const;

    static bool Flies(ENEMY kind);
    static bool Unlocked(TOWER kind);

private:
    static float ShareThatFlies(const std::vector<ENEMY>& kinds);

    std::vector<Polyline> roads_;
    std::vector<std::size_t> inUse_;
    std::vector<std::size_t> others_;
};

}  // namespace sim
