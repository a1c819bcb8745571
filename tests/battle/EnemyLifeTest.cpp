// An enemy's life: set-up, immunity, damage, death and reward, the end of the road,
// retirement and reuse.
#include <gtest/gtest.h>

#include "support/EnemyBattleFixture.h"
#include "engine/render/Animator.h"
#include "game/battle/WorldBar.h"

namespace {

using game::Enemy;
using ENEMY = game::TheEnumManager::ENEMY;
using ITEMS_POOLING = game::TheEnumManager::ITEMS_POOLING;
using test_fixtures::EnemyBattle;

bool Active(const Enemy& enemy) {
    return enemy.gameObject().activeInHierarchy();
}

engine::Vector3 PositionOf(const Enemy& enemy) {
    return enemy.transform().position();
}

// Pools keep idle items in the same array as those in use, so only active ones are counted. An
// entry may also be empty, which is why it is tested before it is dereferenced.
int ActiveItems(EnemyBattle& battle, ITEMS_POOLING kind) {
    int active = 0;
    for (const auto& item : battle.Pools().GetObj(kind).Array) {
        active += item && item->activeInHierarchy() ? 1 : 0;
    }
    return active;
}

TEST(EnemyLifeTest, SetUpTakesAScaledCopyOfTheRecordAndWalksFromTheRoadStart) {
    EnemyBattle battle;
    Enemy& enemy = battle.Spawn();

    // enemy_bad: Normal, first strength step, level 1, wave 1 of 20: the table values.
    EXPECT_EQ(enemy.m_enemyData.strID, "enemy_bad");
    EXPECT_EQ(enemy.m_enemyData.iHP, 40);
    EXPECT_EQ(enemy.m_enemyData.iMaxHp, 40);
    EXPECT_FLOAT_EQ(enemy.m_EnemyMove->fSpeed, 0.9f);
    EXPECT_TRUE(enemy.isStatus(Enemy::STATUS::Moving));
    EXPECT_EQ(enemy.m_EnemyMove->iIndexTheRoad, 0);
    // Point 0 with the road's random offset.
    EXPECT_NEAR(PositionOf(enemy).x, -8.0f, game::TheRoad::kOffsetX);
    EXPECT_NEAR(PositionOf(enemy).y, 0.0f, game::TheRoad::kOffsetY);

    // The shared record is never changed.
    battle.Data().GetEnemyData("enemy_bad")->iHP = 55;
    EXPECT_EQ(enemy.m_enemyData.iHP, 40);
}

TEST(EnemyLifeTest, WalkingKeepsDepthEqualToHeightAndFacesTheWayItWalks) {
    // The road runs down as well as left, so the height changes on the way and depth has to follow
    // it for z to equal y.
    EnemyBattle battle({{{6.0f, 2.0f}, {-6.0f, -2.0f}}});
    Enemy& enemy = battle.Spawn();
    battle.harness.Advance(1.0f);

    const engine::Vector3 position = PositionOf(enemy);
    EXPECT_LT(position.x, 6.0f + game::TheRoad::kOffsetX);
    EXPECT_FLOAT_EQ(position.z, position.y);
    // Walking left: the render child is mirrored.
    const engine::Transform& render = *enemy.transform().GetChild(0);
    EXPECT_FLOAT_EQ(render.localEulerAngles().y, 180.0f);
    EXPECT_TRUE(render.mirrored());
}

TEST(EnemyLifeTest, NobodyWalksWhileTheBattleIsNotPlaying) {
    EnemyBattle battle;
    Enemy& enemy = battle.Spawn();
    // The enemy's own first-frame set-up has to be over before the pause. Otherwise the position
    // taken below might not yet be settled.
    battle.harness.Frames(1);
    game::TheGameStatusManager::SetGameStatus(EnemyBattle::GAME_STATUS::Pausing);
    const engine::Vector3 before = PositionOf(enemy);
    battle.harness.Advance(1.0f);
    EXPECT_EQ(PositionOf(enemy), before);
}

TEST(EnemyLifeTest, TheFirstSecondOfEveryLifeIsImmune) {
    EnemyBattle battle;
    Enemy& enemy = battle.Spawn();
    battle.harness.Advance(0.5f);
    enemy.ReduceHP(10);
    EXPECT_EQ(enemy.m_enemyData.iHP, 40);

    // The two steps add up to 1.05 s, just past the immune second, so the same hit now lands: 40 -
    // 10 = 30, and the bar shows 30 / 40 = 0.75.
    battle.harness.Advance(0.55f);
    enemy.ReduceHP(10);
    EXPECT_EQ(enemy.m_enemyData.iHP, 30);
    EXPECT_FLOAT_EQ(enemy._hpBar->Value(), 0.75f);
}

TEST(EnemyLifeTest, AKillPaysTheCoinsPostsTheEventsAndRetiresTheEnemy) {
    EnemyBattle battle;
    const std::int32_t coins = battle.level->iOriginalCoin.Value();
    Enemy& enemy = battle.StandingAt({1.0f, 2.0f});
    // StandingAt hands over an enemy whose immunity is already over, so this hit counts at once:
    // 40 - 20 = 20.
    enemy.ReduceHP(20);
    ASSERT_EQ(enemy.m_enemyData.iHP, 20);
    // Setting up the battle may already have refreshed the board, so the kill is measured as a
    // difference from here.
    const int refreshes = battle.events.boardRefreshes;

    // More damage than the 20 points left: life stops at 0 and does not become -10, and the bar is
    // empty.
    enemy.ReduceHP(30);

    EXPECT_EQ(enemy.m_enemyData.iHP, 0);
    EXPECT_FLOAT_EQ(enemy._hpBar->Value(), 0.0f);
    EXPECT_EQ(battle.level->iOriginalCoin.Value(), coins + 4);
    EXPECT_EQ(battle.level->iCurrentHeart, 10);
    EXPECT_EQ(battle.events.destroyed, 1);
    EXPECT_EQ(battle.events.completed, 0);
    EXPECT_EQ(battle.events.boardRefreshes, refreshes + 1);
    EXPECT_FALSE(Active(enemy));
    // The enemy is moved away as it retires, so anything left where it fell must take the position
    // before that happens.
    EXPECT_EQ(PositionOf(enemy), Enemy::kRetiredPosition);
    EXPECT_FALSE(enemy.bAllowReduceHp);
    EXPECT_EQ(battle.LiveEntries(enemy), 0);
    // A blood mark where it fell and one on the ground for a walker, the skulls.
    EXPECT_EQ(ActiveItems(battle, ITEMS_POOLING::BloodMark), 2);
    EXPECT_EQ(ActiveItems(battle, ITEMS_POOLING::EffEnemyText), 1);
    EXPECT_TRUE(enemy.objBloodMark);
    // The mark stays at the place of death although the enemy has gone to its retired position.
    // Its depth equals its height, as for walkers: y = 2 gives z = 2.
    EXPECT_EQ(enemy.objBloodMark->transform().position(), (engine::Vector3{1.0f, 2.0f, 2.0f}));

    for (const auto& line : battle.harness.logLines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }

    // A second shot in the same frame finds it dead.
    enemy.ReduceHP(5);
    // The counters stand still: a dead enemy takes no damage, so one kill can neither be counted
    // nor paid twice.
    EXPECT_EQ(battle.events.destroyed, 1);
    EXPECT_EQ(battle.level->iOriginalCoin.Value(), coins + 4);
}

TEST(EnemyLifeTest, AFallenBossLeavesAnExplosionAndAFlyerNoBlood) {
    struct Case {
        ENEMY boss;
        int bloodMarks;
    };
    // For a boss the explosion takes the place of the mark where it fell. A walking boss keeps the
    // one on the ground, so 1 where an ordinary walker leaves 2, and the flying boss leaves none.
    for (const Case& c : {Case{ENEMY::boss_bad, 1}, Case{ENEMY::boss_ariship, 0}}) {
        EnemyBattle battle;
        Enemy& boss = battle.Instantiate(c.boss, {0.0f, 0.0f});
        // The immune second has to pass first, or the killing blow below would do nothing.
        battle.harness.Advance(1.1f);
        boss.ReduceHP(boss.m_enemyData.iHP);
        EXPECT_FALSE(Active(boss));
        EXPECT_EQ(ActiveItems(battle, ITEMS_POOLING::Explosion_of_mine), 1);
        EXPECT_EQ(ActiveItems(battle, ITEMS_POOLING::BloodMark), c.bloodMarks);
    }
}

TEST(EnemyLifeTest, TheEndOfTheRoadCostsAHeartAndPaysNothing) {
    EnemyBattle battle({{{-1.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}}});
    const std::int32_t coins = battle.level->iOriginalCoin.Value();
    Enemy& enemy = battle.Spawn();

    // The road is 2 units long and the table speed is 0.9, so the walk takes a little over 2 s and
    // the limit of 10 s is ample. The checks below make sense only once the enemy has retired,
    // hence the assert.
    ASSERT_TRUE(battle.harness.AdvanceUntil([&] { return !Active(enemy); }, 10.0f));

    // The last of the three points, counted from 0.
    EXPECT_EQ(enemy.m_EnemyMove->iIndexTheRoad, 2);
    EXPECT_EQ(battle.level->iCurrentHeart, 9);
    EXPECT_EQ(battle.level->iOriginalCoin.Value(), coins);
    EXPECT_EQ(battle.events.completed, 1);
    EXPECT_EQ(battle.events.destroyed, 0);
    EXPECT_EQ(PositionOf(enemy), Enemy::kRetiredPosition);
    EXPECT_EQ(battle.LiveEntries(enemy), 0);
}

TEST(EnemyLifeTest, APooledEnemysFirstLifeIsSetUpTwiceAndLaterLivesOnce) {
    EnemyBattle battle;
    Enemy& enemy = battle.Spawn();
    EXPECT_EQ(battle.LiveEntries(enemy), 1);
    battle.harness.Frames(1);
    // The spawner's set-up and the enemy's own at its first frame.
    EXPECT_EQ(battle.LiveEntries(enemy), 2);
    EXPECT_EQ(battle.events.born, 2);

    battle.harness.Advance(1.1f);
    enemy.ReduceHP(1000);
    // One death removes both entries. If one stayed behind, the list of living enemies would still
    // hold a pooled one.
    EXPECT_EQ(battle.LiveEntries(enemy), 0);

    Enemy& again = battle.Spawn();
    // The pool has to hand back the same object, or the rest would test another first life.
    ASSERT_EQ(&again, &enemy);
    battle.harness.Frames(2);
    // The set-up at the first frame happens once per object, so a reused enemy gets only the
    // spawner's: one entry, and 2 + 1 = 3 births in all.
    EXPECT_EQ(battle.LiveEntries(enemy), 1);
    EXPECT_EQ(battle.events.born, 3);
    EXPECT_EQ(enemy.m_enemyData.iHP, 40);
    EXPECT_FLOAT_EQ(enemy._hpBar->Value(), 1.0f);
}

TEST(EnemyLifeTest, ARetiredEnemyIgnoresStateChanges) {
    EnemyBattle battle;
    Enemy& enemy = battle.StandingAt({0.0f, 0.0f});
    // Retiring an enemy directly, without damage, counts as no kill: the destroyed counter stays
    // at 0 below.
    enemy.Die();
    enemy.SetStatus(Enemy::STATUS::Attacking);
    EXPECT_TRUE(enemy.isStatus(Enemy::STATUS::Moving));
    EXPECT_FALSE(Active(enemy));
    EXPECT_EQ(battle.events.destroyed, 0);
}

TEST(EnemyLifeTest, ABossHasAtLeast300HitPointsAndWalksItsAnimationAtHalfSpeed) {
    struct Case {
        std::int32_t recordHp;
        std::int32_t expectedHp;
    };
    // The cases sit around the floor: 100 and 299 are raised to 300, while 301 is kept. Both
    // current and maximum life follow, so the boss starts with a full bar.
    for (const Case& c : {Case{100, 300}, Case{299, 300}, Case{301, 301}}) {
        EnemyBattle battle;
        auto record = battle.Data().GetEnemyData("boss_bear");
        // The record has to be changed before the boss is created, because set-up copies it.
        record->iHP = record->iMaxHp = c.recordHp;
        Enemy& boss = battle.Instantiate(ENEMY::boss_bear, {0.0f, 0.0f});
        battle.harness.Frames(1);
        EXPECT_EQ(boss.m_enemyData.iHP, c.expectedHp) << c.recordHp;
        EXPECT_EQ(boss.m_enemyData.iMaxHp, c.expectedHp) << c.recordHp;
        const auto* animator =
            boss.transform().GetChild(0)->gameObject().GetComponent<engine::Animator>();
        EXPECT_FLOAT_EQ(animator->speed(), 0.5f);
        EXPECT_EQ(animator->currentClip(), "Move");
    }
}

TEST(EnemyLifeTest, HitPointsGrowWithTheLevelAndTheWave) {
    EnemyBattle battle;
    game::TheDataManager::THE_PLAYER_DATA().iCurrentLevel = 10;
    // Level and wave have to be in place before the spawn, since set-up works out the hit points
    // from them and later changes do not touch a living enemy's copy.
    battle.level->iCurrentWave = 20;
    auto record = battle.Data().GetEnemyData("enemy_bad");
    record->iHP = record->iMaxHp = 100;
    Enemy& enemy = battle.Spawn();
    // 100 + 2 × 10 + the bonus of wave 20 of 20 (231).
    EXPECT_EQ(enemy.m_enemyData.iHP, 351);
}

}  // namespace
