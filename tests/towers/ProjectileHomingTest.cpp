// The magic tower's homing bolt: following a walking target, a target that dies in
// flight, and the launches it refuses.
#include <gtest/gtest.h>

#include "ProjectileBattle.h"
#include "game/towers/projectiles/BulletMove.h"

namespace {

using game::BulletMove;
using game::Enemy;
using ITEMS_POOLING = game::TheEnumManager::ITEMS_POOLING;
using test_fixtures::ProjectileBattle;

// A walking enemy past its immunity.
Enemy& Walker(ProjectileBattle& battle) {
    Enemy& enemy = battle.Spawn();
    battle.harness.Advance(Enemy::kImmunitySeconds + 0.1f);
    enemy.m_enemyData.iHP = 1000;
    return enemy;
}

TEST(ProjectileHomingTest, ABoltChasesAWalkingTargetAndHitsIt) {
    ProjectileBattle battle;
    Enemy& target = Walker(battle);
    const engine::Vector2 aimedAt = target.BulletPos();
    auto& bolt =
        battle.Launch<BulletMove>(ITEMS_POOLING::Bullet_TowerMagic,
                                  target.CurrentPos() + engine::Vector2{6.0f, 3.0f}, &target);
    bolt.fSpeed = 4.0f;
    engine::Vector2 bodyWhenHit;
    while (bolt.gameObject().activeSelf()) {
        // The bolt moves before the enemy in a frame: it chases the point of the last.
        bodyWhenHit = target.BulletPos();
        battle.harness.Frames(1);
        if (bolt.gameObject().activeSelf()) {
            EXPECT_EQ(bolt.vEnemyPos, bodyWhenHit);
        }
    }
    EXPECT_EQ(target.m_enemyData.iHP, 1000 - 20);
    // It met the enemy where the enemy had walked to, not where it was aimed at first.
    EXPECT_GT(engine::Vector2::Distance(bodyWhenHit, aimedAt), 0.5f);
    EXPECT_LT(engine::Vector2::Distance(bolt.transform().position(), bodyWhenHit), 0.05f);
}

TEST(ProjectileHomingTest, ABoltWhoseTargetDiesVanishesAtTheLastPointUnharmful) {
    ProjectileBattle battle;
    Enemy& target = Walker(battle);
    target.transform().SetPosition({3.0f, 0.0f, 0.0f});  // far down the road from its start
    auto& bolt =
        battle.Launch<BulletMove>(ITEMS_POOLING::Bullet_TowerMagic,
                                  target.CurrentPos() + engine::Vector2{0.0f, 5.0f}, &target);
    bolt.fSpeed = 4.0f;
    battle.harness.Frames(20);
    const engine::Vector2 lastSeen = bolt.vEnemyPos;
    target.ReduceHP(target.m_enemyData.iHP);
    ASSERT_FALSE(target.gameObject().activeSelf());

    // The pool hands the same enemy out again at once, for a new life on the road.
    Enemy& reborn = battle.Spawn();
    ASSERT_EQ(&reborn, &target);
    battle.harness.AdvanceUntil([&] { return !bolt.gameObject().activeSelf(); }, 3.0f);
    EXPECT_FALSE(bolt.gameObject().activeSelf());
    EXPECT_LT(engine::Vector2::Distance(bolt.transform().position(), lastSeen), 1e-4f);
    EXPECT_GT(engine::Vector2::Distance(reborn.BulletPos(), lastSeen), 2.0f);
}

TEST(ProjectileHomingTest, ABoltIsLaunchedOnlyAtAnActiveEnemyCloserThan20) {
    struct Case {
        const char* name;
        float distance;
        bool inactive;
        bool launched;
    };
    for (const Case c : {Case{"near", 19.9f, false, true}, Case{"at 20", 20.0f, false, false},
                         Case{"retired", 1.0f, true, false}}) {
        ProjectileBattle battle;
        Enemy& target = battle.StandingAt({0.0f, 0.0f});
        if (c.inactive) {
            target.Die();
        }
        auto& bolt = battle.Launch<BulletMove>(
            ITEMS_POOLING::Bullet_TowerMagic,
            target.CurrentPos() + engine::Vector2{c.distance, 0.0f}, &target);
        EXPECT_EQ(bolt.bShot, c.launched) << c.name;
        EXPECT_EQ(bolt.m_enemy == nullptr, !c.launched) << c.name;
    }
}

}  // namespace
