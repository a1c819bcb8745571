// A soldier's life on the road: where it waits, whom it chooses, how it walks and
// fights, its blows and wounds, healing and death.
#include <gtest/gtest.h>

#include <algorithm>

#include "SoldierField.h"
#include "game/battle/WorldBar.h"

namespace {

using game::Enemy;
using game::Soldier;
using ENEMY = game::TheEnumManager::ENEMY;
using ITEMS_POOLING = game::TheEnumManager::ITEMS_POOLING;
using TOWER_LEVEL = game::TheEnumManager::TOWER_LEVEL;
using STATUS = Soldier::STATUS;
using test_fixtures::CreateSoldier;
using test_fixtures::EnemyBattle;

// Far above the hit points of every unit here, so a single ReduceHP with it kills.
constexpr std::int32_t kLethal = 1'000'000;
// enemy_bad: 40 hit points, 4 damage every 1.2 s. A level_1 soldier: 120 hit
// points, 8 damage every 1.0 s, 1.6 units a second.
constexpr std::int32_t kThugHp = 40;
constexpr std::int32_t kRecruitHp = 120;
constexpr std::int32_t kRecruitDamage = 8;

// The conversion to Vector2 drops z. A soldier's z repeats its y, so a distance taken with z would
// count the vertical part twice.
engine::Vector2 PositionOf(const engine::Component& unit) {
    return unit.transform().position();
}

float DistanceBetween(engine::Vector2 a, engine::Vector2 b) {
    return engine::Vector2::Distance(a, b);
}

class SoldierTest : public ::testing::Test {
protected:
    // Runs until the soldier is in the state (or gone); true if it got there in time.
    bool UntilStatus(const engine::Ref<Soldier>& soldier, STATUS status, float seconds) {
        // The Ref is tested first because the soldier may be destroyed during the wait. The
        // condition then stays false until the time runs out.
        return battle.harness.AdvanceUntil([&] { return soldier && soldier->isStatus(status); },
                                           seconds);
    }

    EnemyBattle battle{{{{-8.0f, 0.0f}, {8.0f, 0.0f}}},
                       {ENEMY::enemy_bad, ENEMY::enemy_flying_wood}};
};

TEST_F(SoldierTest, ItReadsTheBarracksRowOfItsLevel) {
    struct Row {
        TOWER_LEVEL level;
        std::int32_t hp;
        std::int32_t damage;
        float attackSpeed;
        float moveSpeed;
    };
    // The attack speed is the delay between two blows in seconds, so it falls as the level rises:
    // level_4 strikes every 0.85 s, level_1 every 1.0 s.
    for (const Row row : {Row{TOWER_LEVEL::level_1, 120, 8, 1.0f, 1.6f},
                          Row{TOWER_LEVEL::level_2, 170, 11, 0.95f, 1.7f},
                          Row{TOWER_LEVEL::level_3, 230, 15, 0.9f, 1.8f},
                          Row{TOWER_LEVEL::level_4, 300, 20, 0.85f, 1.9f}}) {
        // No frame is run before the checks: the row must be loaded by the time the soldier has
        // been created, with its hit points at the maximum.
        const Soldier& soldier = CreateSoldier({0.0f, 3.0f}, row.level);
        SCOPED_TRACE(soldier.m_myTowerData.strID);
        EXPECT_EQ(soldier.m_myTowerData.iHP, row.hp);
        EXPECT_EQ(soldier.m_myTowerData.iMaxHp, row.hp);
        EXPECT_EQ(soldier.m_myTowerData.iDamage, row.damage);
        EXPECT_FLOAT_EQ(soldier.m_myTowerData.fAttackSpeed, row.attackSpeed);
        EXPECT_FLOAT_EQ(soldier.m_myTowerData.fMoveSpeed, row.moveSpeed);
    }
}

TEST_F(SoldierTest, ItFightsAGroundEnemyNearHomeAndWalksBackWhenTheEnemyDies) {
    Enemy& enemy = battle.StandingAt({0.0f, 0.0f});
    // 1.5 from the enemy, inside the 2 units from home within which a soldier picks its enemies.
    const engine::Vector2 home{0.0f, 1.5f};
    const engine::Ref<Soldier> soldier = &CreateSoldier(home);

    battle.harness.Frames(1);
    EXPECT_TRUE(soldier->isStatus(STATUS::Idle));
    EXPECT_EQ(soldier->vOldPos, home);
    // The first frame only settles it at home. The enemy is chosen a moment later, hence the short
    // wait instead of a check in that same frame.
    ASSERT_TRUE(UntilStatus(soldier, STATUS::Moving, 0.1f));
    EXPECT_EQ(soldier->CURRENT_ENEMY.get(), &enemy);

    // It stands at the enemy's position plus its own offset, with z = y.
    ASSERT_TRUE(UntilStatus(soldier, STATUS::Attacking, 1.5f));
    // The spot is worked out from the soldier's own offset, which differs from soldier to soldier,
    // so the test can't name a fixed point.
    const engine::Vector2 spot =
        engine::Vector2(enemy.transform().position()) + engine::Vector2(soldier->vDetalPos);
    EXPECT_LT(DistanceBetween(PositionOf(*soldier), spot), Soldier::kAtFightingSpot);
    EXPECT_FLOAT_EQ(soldier->transform().position().z, soldier->transform().position().y);

    // Blows both ways, each on its own timer.
    battle.harness.Advance(2.5f);
    // At one blow a second, 2.5 s hold at least two: 40 - 2 * 8 = 24 hit points or fewer. Five
    // blows would be needed to kill, so the enemy is still there for the checks below.
    EXPECT_LE(enemy.m_enemyData.iHP, kThugHp - 2 * kRecruitDamage);
    EXPECT_EQ(enemy.CurrentSoldierTarget(), soldier.get());
    EXPECT_TRUE(enemy.isStatus(Enemy::STATUS::Attacking));
    EXPECT_LT(soldier->m_myTowerData.iHP, kRecruitHp);
    EXPECT_FLOAT_EQ(soldier->_hpBar->Value(), static_cast<float>(soldier->m_myTowerData.iHP) /
                                                  static_cast<float>(kRecruitHp));

    // A tower kills the enemy: the soldier walks home and waits there.
    enemy.ReduceHP(kLethal);
    // One frame is enough for a soldier that was already fighting to notice the loss, let go of
    // the enemy and turn for home.
    battle.harness.Frames(1);
    EXPECT_TRUE(soldier->isStatus(STATUS::Moving));
    EXPECT_EQ(soldier->CURRENT_ENEMY.get(), nullptr);
    ASSERT_TRUE(UntilStatus(soldier, STATUS::Idle, 2.0f));
    EXPECT_LT(DistanceBetween(PositionOf(*soldier), home), Soldier::kAtHome);
}

TEST_F(SoldierTest, ASoldierOnTheRoadStopsAWalkingEnemyAndKillsIt) {
    Enemy& enemy = battle.Spawn();  // walks from (-8, 0) to the right
    // Half a unit beside the road, so the enemy walks into the soldier's reach without being
    // placed there.
    const engine::Vector2 home{0.0f, 0.5f};
    const engine::Ref<Soldier> soldier = &CreateSoldier(home);

    ASSERT_TRUE(battle.harness.AdvanceUntil(
        [&] { return enemy.isStatus(Enemy::STATUS::Attacking); }, 12.0f));
    const float heldAt = enemy.CurrentPos().x;
    EXPECT_LT(heldAt, home.x);
    battle.harness.Advance(1.0f);
    // The comparison is exact on purpose: an enemy held in a fight must not creep forward at all.
    // One second is too short for the five blows that kill it.
    EXPECT_EQ(enemy.CurrentPos().x, heldAt);

    // The coins are read before the kill, so that the difference is this enemy's reward alone.
    const std::int32_t coins = battle.level->iOriginalCoin.Value();
    ASSERT_TRUE(
        battle.harness.AdvanceUntil([&] { return !enemy.gameObject().activeInHierarchy(); }, 8.0f));
    // The dead enemy is deactivated, not destroyed, so its data can still be read here.
    EXPECT_EQ(battle.level->iOriginalCoin.Value(), coins + enemy.m_enemyData.iCoin);
    EXPECT_TRUE(UntilStatus(soldier, STATUS::Idle, 3.0f));
}

// This differs from a soldier that had already begun to fight, which walks home when its enemy
// dies. Here the walk to the fighting spot is finished first and the soldier stays there.
TEST_F(SoldierTest, ASoldierStillWalkingToAVanishedEnemyIdlesAtThatSpot) {
    Enemy& enemy = battle.StandingAt({0.0f, 0.0f});
    // Close to the 2 unit limit, to make the walk long: at 1.6 units a second, 0.3 s cover only
    // 0.48 units, so the soldier is still on its way when the enemy dies.
    const engine::Vector2 home{0.0f, 1.9f};
    const engine::Ref<Soldier> soldier = &CreateSoldier(home);
    ASSERT_TRUE(UntilStatus(soldier, STATUS::Moving, 0.2f));
    battle.harness.Advance(0.3f);
    const engine::Vector2 spot = soldier->vTargetPos;

    enemy.ReduceHP(kLethal);
    ASSERT_TRUE(UntilStatus(soldier, STATUS::Idle, 2.0f));
    EXPECT_LT(DistanceBetween(PositionOf(*soldier), spot), Soldier::kAtHome);
    // The fighting offset moves the spot at most 0.2 up or down, so it lies at least 1.7 from
    // home. More than 1.0 therefore rules out a walk back.
    EXPECT_GT(DistanceBetween(PositionOf(*soldier), home), 1.0f);
}

TEST_F(SoldierTest, EnemiesTwoUnitsFromHomeAndFlyersAreLeftAlone) {
    Enemy& walker = battle.StandingAt({0.0f, 0.0f});
    // The flyer hovers right over the soldier's home, so only its kind, not its distance, can be
    // the reason it is ignored.
    Enemy& flyer = battle.StandingAt({0.0f, 2.0f}, ENEMY::enemy_flying_wood);
    const engine::Vector2 home{0.0f, 2.0f};  // exactly 2.0 from the walker
    const engine::Ref<Soldier> soldier = &CreateSoldier(home);

    battle.harness.Advance(3.0f);
    EXPECT_TRUE(soldier->isStatus(STATUS::Idle));
    EXPECT_EQ(soldier->CURRENT_ENEMY.get(), nullptr);
    // Exact equality shows that it never took a step, not merely that it came back.
    EXPECT_EQ(PositionOf(*soldier), home);

    // Not even a flyer at arm's length is struck.
    soldier->Attack(flyer);
    // Attack is called directly, past the choice of an enemy, so the blow itself must refuse
    // flyers as well.
    EXPECT_EQ(flyer.m_enemyData.iHP, flyer.m_enemyData.iMaxHp);

    // A step closer to the walker and it goes.
    walker.transform().SetPosition({0.0f, 0.01f, 0.01f});
    // The walker is now 1.99 from home, which shows that the limit is strict: 2.0 is out, anything
    // less is in.
    EXPECT_TRUE(UntilStatus(soldier, STATUS::Moving, 0.5f));
}

TEST_F(SoldierTest, ItStrikesAnEnemyCloserThanOneUnitOnly) {
    struct Case {
        float distance;
        bool strikes;
    };
    for (const Case c : {Case{0.99f, true}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.distance);
        // Made anew in each case, so the log holds the sounds of this case's blow alone.
        test_fixtures::BattleSounds sounds(battle.harness);
        Enemy& enemy = battle.StandingAt({0.0f, 0.0f});
        Soldier& soldier = CreateSoldier({c.distance, 0.0f});

        // No frame runs between placing the two and the blow, so neither can move and the distance
        // is exactly that of the case.
        soldier.Attack(enemy);
        EXPECT_EQ(enemy.m_enemyData.iHP, c.strikes ? kThugHp - kRecruitDamage : kThugHp);
        // A blow that lands also makes the striker the enemy's target. One out of reach must leave
        // no such trace.
        EXPECT_EQ(enemy.CurrentSoldierTarget(), c.strikes ? &soldier : nullptr);
        // An ASSERT, because the checks below read the first element.
        ASSERT_EQ(sounds.played.size(), c.strikes ? 1u : 0u);
        if (c.strikes) {
            EXPECT_TRUE(sounds.played[0] == game::SoundInGame::attack_soldier ||
                        sounds.played[0] == game::SoundInGame::attack_soldier1 ||
                        sounds.played[0] == game::SoundInGame::attack_soldier2);
        }
        // Both units are removed, and the frame carries out the destruction, so the next case
        // doesn't find a second pair at the same place.
        enemy.ReduceHP(kLethal);
        engine::Destroy(&soldier.gameObject());
        battle.harness.Frames(1);
    }
}

TEST_F(SoldierTest, TwoSoldiersOfAGroupStandAtDifferentSpotsBesideOneEnemy) {
    Enemy& enemy = battle.StandingAt({0.0f, 0.0f});
    // Both homes are about 1.24 from the enemy, so each soldier picks it on its own.
    const engine::Ref<Soldier> first = &CreateSoldier({-0.3f, 1.2f});
    const engine::Ref<Soldier> second = &CreateSoldier({0.3f, 1.2f});
    battle.harness.Frames(1);

    for (const Soldier* soldier : {first.get(), second.get()}) {
        // The offset is positive in x and small in y, which puts a soldier to the right of its
        // enemy and nearly level with it.
        EXPECT_GE(soldier->vDetalPos.x, 0.2f);
        EXPECT_LE(soldier->vDetalPos.x, 0.8f);
        EXPECT_GE(soldier->vDetalPos.y, -0.2f);
        EXPECT_LE(soldier->vDetalPos.y, 0.2f);
        EXPECT_EQ(soldier->vDetalPos.z, 0.0f);
    }
    // With equal offsets the two would stand on top of each other.
    EXPECT_NE(first->vDetalPos, second->vDetalPos);

    ASSERT_TRUE(battle.harness.AdvanceUntil(
        [&] { return first->isStatus(STATUS::Attacking) && second->isStatus(STATUS::Attacking); },
        2.0f));
    EXPECT_GT(DistanceBetween(PositionOf(*first), PositionOf(*second)), 0.0f);
    // Both stand to the enemy's right and, once there, face it.
    battle.harness.Frames(1);
    for (const Soldier* soldier : {first.get(), second.get()}) {
        EXPECT_GT(PositionOf(*soldier).x, enemy.CurrentPos().x);
        // Mirrored means looking left, towards the enemy.
        EXPECT_TRUE(soldier->m_tranRender->transform().mirrored());
    }
}

TEST_F(SoldierTest, ABlowPastItsLastHitPointsEmptiesTheBarAndKillsItAtOnce) {
    Enemy& enemy = battle.StandingAt({0.0f, 0.0f});
    const engine::Ref<Soldier> soldier = &CreateSoldier({0.5f, 0.0f});
    battle.harness.Frames(1);
    // This blow makes the soldier the enemy's target, so that the release of that target can be
    // checked after the death.
    soldier->Attack(enemy);
    soldier->m_myTowerData.iHP = 20;

    soldier->ReduceHP(25);
    // 20 - 25 = -5: the hit points are not cut off at zero, but the bar is.
    EXPECT_EQ(soldier->m_myTowerData.iHP, -5);
    EXPECT_EQ(soldier->_hpBar->Value(), 0.0f);
    // The state changes within the call, while the object itself lasts until the next frame. That
    // is why the fields below can still be read.
    EXPECT_TRUE(soldier->isStatus(STATUS::Die));
    ASSERT_NE(soldier->objBloodMark.get(), nullptr);
    EXPECT_TRUE(soldier->objBloodMark->activeInHierarchy());
    EXPECT_TRUE(soldier->objBloodEff->activeInHierarchy());
    // A second blow in the same frame changes nothing more.
    soldier->ReduceHP(25);

    battle.harness.Frames(1);
    EXPECT_EQ(soldier.get(), nullptr);
    EXPECT_EQ(enemy.CurrentSoldierTarget(), nullptr);
    battle.harness.Advance(1.5f);
    // Having lost its opponent, the enemy takes up its walk again.
    EXPECT_TRUE(enemy.isStatus(Enemy::STATUS::Moving));
}

TEST_F(SoldierTest, HealingGivesFiveDosesASecondApartWithinTwoUnits) {
    const engine::Vector2 home{0.0f, 3.0f};
    Soldier& healed = CreateSoldier(home);
    // The second soldier takes the same steps from exactly 2.0 away, where healing must not start.
    Soldier& tooFar = CreateSoldier({3.0f, 3.0f});
    battle.harness.Frames(1);
    healed.m_myTowerData.iHP = 50;
    tooFar.m_myTowerData.iHP = 50;

    healed.SkillAddMoreHP(home + engine::Vector2{1.99f, 0.0f});
    tooFar.SkillAddMoreHP({1.0f, 3.0f});  // exactly 2.0 away
    // 50 + 30 at once, then a dose a second: past the maximum once (140), then
    // back to it.
    EXPECT_EQ(healed.m_myTowerData.iHP, 80);
    // Half a second shifts the checks to midway between two doses, so they don't depend on the
    // frame in which a dose falls.
    battle.harness.Advance(0.5f);
    EXPECT_EQ(healed.m_myTowerData.iHP, 80);
    // A dose adds 30 below the maximum of 120 and otherwise sets the maximum: 80 to 110, 110 to
    // 140, 140 back to 120, then 120 again.
    for (const std::int32_t expected : {110, 140, 120, 120}) {
        battle.harness.Advance(1.0f);
        EXPECT_EQ(healed.m_myTowerData.iHP, expected);
    }
    EXPECT_EQ(healed._hpBar->Value(), 1.0f);
    // Lowered after the fifth dose, because at full health a sixth would go unnoticed. Here it
    // would give 120.
    healed.m_myTowerData.iHP = 90;
    battle.harness.Advance(1.0f);
    EXPECT_EQ(healed.m_myTowerData.iHP, 90) << "five doses only";
    EXPECT_EQ(tooFar.m_myTowerData.iHP, 50);
}

}  // namespace
