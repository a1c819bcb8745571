/*
 * Sizes the object pools for the worst case of a level. SizePools counts the placements, takes the
 * enemy count of the last wave and wraps the tower tables in a lookup, then asks AtOnce for each
 * listed pool and PondsAtOnce for the pond pool. Both multiply the number of placements by
 * PerPlace, which finds the busiest level of a kind. Each pool is sized as if every placement held
 * the kind that uses it, so together they allow for more than one battle can need.
 */
#include "game/towers/PoolBudget.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "game/battle/PoolEffectTemplates.h"
#include "game/battle/TheItems.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/battle/WaveShape.h"
#include "game/config/TheDataManager.h"
#include "game/towers/projectiles/BulletArcher.h"
#include "game/towers/projectiles/ProjectileTemplates.h"

namespace game {

namespace {

using ITEMS_POOLING = TheEnumManager::ITEMS_POOLING;
using TOWER = TheEnumManager::TOWER;

// The kinds whose shots are pooled: the projectile, and what it leaves where it lands.
struct PooledShot {
    TOWER eTower;
    ITEMS_POOLING projectile;
    std::optional<ITEMS_POOLING> landing;
};

// A kind that is not listed adds nothing to any pool, so a new kind with pooled shots needs a row
// here. AtOnce returns at the first row that matches, which is enough while no item stands in two
// rows.
constexpr PooledShot kPooledShots[] = {
    {TOWER::tower_archer, ITEMS_POOLING::Bullet_TowerArcher, ITEMS_POOLING::BowDetail},
    {TOWER::tower_magic, ITEMS_POOLING::Bullet_TowerMagic, std::nullopt},
    {TOWER::tower_cannonner, ITEMS_POOLING::Bullet_TowerStone, ITEMS_POOLING::CrackHole},
    {TOWER::tower_rocket_laucher, ITEMS_POOLING::Bullet_RocketLaucher,
     ITEMS_POOLING::Explosion_of_Rocket},
    {TOWER::tower_poison, ITEMS_POOLING::Bullet_Posion, ITEMS_POOLING::Explosion_Poision},
};

// The placements of the level: each can hold one tower.
std::int32_t TowerPlaces(const TheLevel& level) {
    const auto markers = level.gameObject().GetComponentsInChildren<TheItems>(true);
    return static_cast<std::int32_t>(
        std::count_if(markers.begin(), markers.end(), [](const TheItems* marker) {
            return marker->m_items == TheEnumManager::ITEMS::PointBuilding;
        }));
}

}  // namespace

PoolBudget::PoolBudget(std::int32_t towerPlaces, std::int32_t largestWave, TowerRecords records)
    : towerPlaces_(towerPlaces), largestWave_(largestWave), records_(std::move(records)) {}

std::int32_t PoolBudget::PerPlace(TOWER eTower, ITEMS_POOLING eItem, float seconds) const {
    std::int32_t most = 0;
    for (std::int32_t i = 0; i < EnumCount<TOWER_LEVEL>(); ++i) {
        const std::shared_ptr<MyTowerData> record = records_(eTower, static_cast<TOWER_LEVEL>(i));
        // A level without a record is passed over, and so is one whose attack interval is not
        // positive, since the division below needs a positive one. If no level is left, the result
        // is 0.
        if (record == nullptr || record->fAttackSpeed <= 0.0f) {
            continue;
        }
        // The magic bullet's flight time is worked out from each level's own range, so for that
        // item the seconds passed in are ignored.
        const float out = eItem == ITEMS_POOLING::Bullet_TowerMagic
                              ? ProjectileTemplates::FlightSeconds(eItem, record->fRange)
                              : seconds;
        // A volley's shots are out together; the next volley may come before they land.
        const auto volleys = static_cast<std::int32_t>(std::ceil(out / record->fAttackSpeed));
        most = std::max(most, std::max(record->iBullet, 1) * volleys);
    }
    return most;
}

std::int32_t PoolBudget::AtOnce(ITEMS_POOLING eItem) const {
    if (eItem == ITEMS_POOLING::BloodOfEnemy) {
        return largestWave_;
    }
    if (eItem == ITEMS_POOLING::Effect_LevelUp) {
        return towerPlaces_;
    }
    for (const PooledShot& shot : kPooledShots) {
        if (shot.projectile == eItem) {
            return towerPlaces_ *
                   PerPlace(shot.eTower, eItem, ProjectileTemplates::FlightSeconds(eItem, 0.0f));
        }
        // An empty landing equals no item, so a kind that leaves nothing never matches here.
        if (shot.landing == eItem) {
            return towerPlaces_ * PerPlace(shot.eTower, eItem, PoolEffectTemplates::Life(eItem));
        }
    }
    return 0;
}

std::int32_t PoolBudget::PondsAtOnce() const {
    return towerPlaces_ *
           PerPlace(TOWER::tower_poison, ITEMS_POOLING::Bullet_Posion, BulletArcher::kPondLifetime);
}

void PoolBudget::SizePools(TheObjPoolingManager& pools, const TheLevel& level) {
    const TheDataManager* data = TheDataManager::Instance();
    const PoolBudget budget(
        TowerPlaces(level), WaveShape::ForWave(level.iMAX_WAVE_CONFIG).EnemiesPerWave(),
        [data](TOWER eTower, TOWER_LEVEL eLevel) {
            // Without a data manager every record is null and the shot budgets come to 0, while
            // the pools for blood and level-up effects are still sized.
            return data != nullptr ? data->GetTowerData(eTower, eLevel) : nullptr;
        });
    for (TheObjPoolingManager::OBJ_POOLING& pool : pools.LIST_OBJ_POOLING) {
        pool.EnsureAtLeast(budget.AtOnce(pool.eItem));
    }
    // This pool is found by its own field and not by an item of the list's budget, so it is sized
    // apart from the loop.
    if (!pools.objSkill_PondOfPoison.empty()) {
        pools.GetPoolOf(pools.objSkill_PondOfPoison).EnsureAtLeast(budget.PondsAtOnce());
    }
}

}  // namespace game
