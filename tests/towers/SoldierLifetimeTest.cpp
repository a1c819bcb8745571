// A soldier's lifetime: 30 seconds, lengthened by the two bought lifetime upgrades
// (30 % and 50 % in the shipped table), both counted on the base.
#include <gtest/gtest.h>

#include "SoldierField.h"

namespace {

using game::Soldier;
using UPGRADE = game::TheEnumManager::UPGRADE;
using test_fixtures::CreateSoldier;
using test_fixtures::EnemyBattle;

// The expected seconds are the 30 second base times one plus the sum of the bought shares: both
// upgrades give 30 * (1 + 0.3 + 0.5) = 54, where compounding them would give 58.5.
struct LifetimeCase {
    bool veterans;  // Reinforcement_MoreTimelife30Percent
    bool elites;    // Reinforcement_MoreTimelife50Percent
    float seconds;
};

class SoldierLifetimeTest : public ::testing::TestWithParam<LifetimeCase> {};

TEST_P(SoldierLifetimeTest, ItLivesItsLengthenedLifetimeFromItsCreation) {
    const LifetimeCase c = GetParam();
    EnemyBattle battle;
    // Both switches are set before the soldier is created, because its lifetime is already checked
    // before its first frame.
    battle.Data().GetUpgradeData(UPGRADE::Reinforcement_MoreTimelife30Percent)->isActived =
        c.veterans;
    battle.Data().GetUpgradeData(UPGRADE::Reinforcement_MoreTimelife50Percent)->isActived =
        c.elites;

    // A Ref is held because the soldier is destroyed during the test: get() then gives null, where
    // a plain reference would dangle.
    const engine::Ref<Soldier> soldier = &CreateSoldier({0.0f, 3.0f});
    EXPECT_FLOAT_EQ(soldier->fTimelife, c.seconds);

    // The end is bracketed by 0.1 s on either side: with 39 s it must be alive at 38.9 and gone at
    // 39.1.
    battle.harness.Advance(c.seconds - 0.1f);
    ASSERT_NE(soldier.get(), nullptr);
    EXPECT_FALSE(soldier->isStatus(Soldier::STATUS::Die));
    battle.harness.Advance(0.2f);
    EXPECT_EQ(soldier.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Upgrades, SoldierLifetimeTest,
                         ::testing::Values(LifetimeCase{false, false, 30.0f},
                                           LifetimeCase{true, false, 39.0f},
                                           LifetimeCase{false, true, 45.0f},
                                           LifetimeCase{true, true, 54.0f}));

TEST(SoldierLifetimeReloadTest, AReloadOfItsStatsNeitherLengthensNorRestartsIt) {
    EnemyBattle battle;
    battle.Data().GetUpgradeData(UPGRADE::Reinforcement_MoreTimelife30Percent)->isActived = true;
    battle.Data().GetUpgradeData(UPGRADE::Reinforcement_MoreTimelife50Percent)->isActived = true;
    const engine::Ref<Soldier> soldier = &CreateSoldier({0.0f, 3.0f});

    // The reload comes well inside the lifetime, so a restarted count would keep the soldier alive
    // until 74 s.
    battle.harness.Advance(20.0f);
    soldier->eTowerLevel = game::TheEnumManager::TOWER_LEVEL::level_2;
    soldier->GetDataTowerConfig();
    EXPECT_EQ(soldier->m_myTowerData.iMaxHp, 170);
    EXPECT_FLOAT_EQ(soldier->fTimelife, 54.0f);

    // 20 + 34.1 = 54.1 s since its creation, just past the unchanged 54.
    battle.harness.Advance(34.1f);
    EXPECT_EQ(soldier.get(), nullptr);
}

}  // namespace
