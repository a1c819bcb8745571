// What a level's pools are sized to: the shots its placements' towers can have out
// at once, bursts and overlapping volleys included, from the tower tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game/towers/PoolBudget.h"

namespace {

using game::MyTowerData;
using game::PoolBudget;
using ITEMS_POOLING = PoolBudget::ITEMS_POOLING;
using TOWER = PoolBudget::TOWER;
using TOWER_LEVEL = PoolBudget::TOWER_LEVEL;

constexpr std::int32_t kPlaces = 4;
constexpr std::int32_t kLargestWave = 60;

// Archers fire one arrow a second at level_1 and a volley of three every 1.2 s at
// level_3; poison towers one flask every 0.5 s; the other kinds and levels are
// missing from the tables.
std::shared_ptr<MyTowerData> Record(TOWER eTower, TOWER_LEVEL eLevel) {
    auto record = std::make_shared<MyTowerData>();
    if (eTower == TOWER::tower_archer && eLevel == TOWER_LEVEL::level_1) {
        record->iBullet = 1;
        record->fAttackSpeed = 1.0f;
    } else if (eTower == TOWER::tower_archer && eLevel == TOWER_LEVEL::level_3) {
        record->iBullet = 3;
        record->fAttackSpeed = 1.2f;
    } else if (eTower == TOWER::tower_poison && eLevel == TOWER_LEVEL::level_1) {
        record->iBullet = 1;
        record->fAttackSpeed = 0.5f;
    } else {
        return nullptr;
    }
    return record;
}

TEST(PoolBudgetTest, CountsWhatEveryPlacementCanKeepOutAtOnce) {
    const PoolBudget budget(kPlaces, kLargestWave, Record);
    struct Case {
        ITEMS_POOLING eItem;
        std::int32_t atOnce;
    };
    const Case cases[] = {
        // An arrow flies 0.5 s: the level_3 volley of three is out alone.
        {ITEMS_POOLING::Bullet_TowerArcher, kPlaces * 3},
        // What it leaves lies 1.5 s: two volleys' worth.
        {ITEMS_POOLING::BowDetail, kPlaces * 3 * 2},
        // A flask flies 0.71 s and one leaves every 0.5 s: two in the air.
        {ITEMS_POOLING::Bullet_Posion, kPlaces * 2},
        // One splash per enemy of the largest wave.
        {ITEMS_POOLING::BloodOfEnemy, kLargestWave},
        // One level-up burst per placement.
        {ITEMS_POOLING::Effect_LevelUp, kPlaces},
        // Kinds the tables lack, and effects no shot leaves, ask for nothing.
        {ITEMS_POOLING::Bullet_RocketLaucher, 0},
        {ITEMS_POOLING::FreezeEff, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(budget.AtOnce(c.eItem), c.atOnce) << game::ToString(c.eItem);
    }
    // A pond lies 2.5 s: five flasks' worth.
    EXPECT_EQ(budget.PondsAtOnce(), kPlaces * 5);
}

TEST(PoolBudgetTest, ALevelWithoutPlacementsAsksOnlyForItsSplashes) {
    const PoolBudget budget(0, kLargestWave, Record);
    EXPECT_EQ(budget.AtOnce(ITEMS_POOLING::Bullet_TowerArcher), 0);
    EXPECT_EQ(budget.PondsAtOnce(), 0);
    EXPECT_EQ(budget.AtOnce(ITEMS_POOLING::BloodOfEnemy), kLargestWave);
}

}  // namespace
