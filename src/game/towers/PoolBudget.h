#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/battle/PoolItems.h"
#include "game/config/MyTowerData.h"

namespace game {

class TheLevel;
class TheObjPoolingManager;

// How many pooled projectiles and effects a level can keep busy at once, so that the
// battle makes them all before its first frame and none while towers fire. A tower's
// shot keeps its projectile out of the pool for its flight, and what it leaves where
// it lands for that effect's life; every placement may hold the kind that uses an
// item most, at its fastest level. A hit splash is one per enemy at a time, so their
// pool is the level's largest wave. Pools never shrink below their default size.
class PoolBudget {
public:
    using ITEMS_POOLING = TheEnumManager::ITEMS_POOLING;
    using TOWER = TheEnumManager::TOWER;
    using TOWER_LEVEL = TheEnumManager::TOWER_LEVEL;
    // The balance record of a kind at a level; null for one the tables lack.
    using TowerRecords = std::function<std::shared_ptr<MyTowerData>(TOWER, TOWER_LEVEL)>;

    PoolBudget(std::int32_t towerPlaces, std::int32_t largestWave, TowerRecords records);

    // Objects of the item that can be out of its pool at once.
    std::int32_t AtOnce(ITEMS_POOLING eItem) const;
    // The poison flask's ponds that can lie on the road at once.
    std::int32_t PondsAtOnce() const;

    // Grows the battle's pools to the budget of its level: its placements, its last
    // wave, and the tower tables.
    static void SizePools(TheObjPoolingManager& pools, const TheLevel& level);

private:
    // What one placement can keep busy of an item that a kind's shots put out for
    // the given seconds each (its flight, or the life of what it leaves).
    std::int32_t PerPlace(TOWER eTower, ITEMS_POOLING eItem, float seconds) const;

    std::int32_t towerPlaces_;
    std::int32_t largestWave_;
    TowerRecords records_;
};

}  // namespace game
