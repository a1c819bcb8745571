// How an enemy takes the skills and splashes: freeze, mine, fire from the sky, the
// poison pond and the rocket splash.
#include <gtest/gtest.h>

#include "game/battle/EnemySkillEvents.h"
#include "support/EnemyBattleFixture.h"

namespace {

using game::Enemy;
using game::EnemySkillEvents;
using ENEMY = game::TheEnumManager::ENEMY;
using ITEMS_POOLING = game::TheEnumManager::ITEMS_POOLING;
using UPGRADE = game::TheEnumManager::UPGRADE;
using test_fixtures::EnemyBattle;

// The freeze includes its border: an enemy at 1.8 is caught and one at 1.81 is not. The mine and
// the fire below exclude theirs.
TEST(EnemySkillsTest, FreezeReachesExactly1Point8) {
    struct Case {
        float distance;
        bool frozen;
    };
    for (const Case& c : {Case{1.8f, true}, Case{1.81f, false}, Case{0.0f, true}}) {
        EnemyBattle battle;
        Enemy& enemy = battle.StandingAt({c.distance, 0.0f});
        // Posting calls the enemies directly; the checks follow without a frame in between.
        EnemySkillEvents::OnUsedSkillFreeze().Post({0.0f, 0.0f});
        EXPECT_EQ(enemy.bIsFreeze, c.frozen) << c.distance;
        EXPECT_EQ(enemy.m_EnemyMove->fSpeed == 0.0f, c.frozen) << c.distance;
        EXPECT_EQ(battle.ActiveEffect(ITEMS_POOLING::FreezeEff) != nullptr, c.frozen) << c.distance;
    }
}

TEST(EnemySkillsTest, TheFreezeAndItsIceBlockLastTheUpgradedTime) {
    struct Case {
        bool upgraded;
        float seconds;
    };
    for (const Case& c : {Case{false, 3.0f}, Case{true, 4.5f}}) {
        EnemyBattle battle;
        // The upgrade is switched on before the skill is used, so that the freeze can pick up the
        // longer time.
        battle.Data().GetUpgradeData(UPGRADE::Skill_MoreTimeForFreeze)->isActived = c.upgraded;
        Enemy& enemy = battle.StandingAt({0.0f, 0.0f});
        // Posted about 0.71 away from the enemy, well within reach, so the check of the ice
        // block's height shows that it stands on the enemy and not on the point of the skill.
        EnemySkillEvents::OnUsedSkillFreeze().Post({0.5f, 0.5f});
        // Watched across its return to the pool, as the pool itself holds it.
        const auto ice =
            engine::Ref<engine::GameObject>::ForLife(battle.ActiveEffect(ITEMS_POOLING::FreezeEff));
        ASSERT_TRUE(ice);
        // In front of the body point.
        EXPECT_FLOAT_EQ(ice->transform().position().y, enemy.BulletPos().y);
        EXPECT_LT(ice->transform().position().z, enemy.transform().position().z);

        // The end is bracketed by 0.1 s on each side: without the upgrade, still frozen at 2.9 s
        // and free at 3.1 s. Enemy and ice block have to agree both times, as they would look
        // wrong apart.
        battle.harness.Advance(c.seconds - 0.1f);
        EXPECT_TRUE(enemy.bIsFreeze) << c.seconds;
        EXPECT_TRUE(ice->activeInHierarchy()) << c.seconds;
        battle.harness.Advance(0.2f);
        EXPECT_FALSE(enemy.bIsFreeze) << c.seconds;
        EXPECT_FALSE(ice->activeInHierarchy()) << c.seconds;
        // The speed was set to 0 by the freeze, so it has to be restored from the enemy's own
        // data.
        EXPECT_FLOAT_EQ(enemy.m_EnemyMove->fSpeed, enemy.m_enemyData.fMoveSpeed);
        EXPECT_TRUE(enemy.isStatus(Enemy::STATUS::Moving));
    }
}

TEST(EnemySkillsTest, ABossGetsADoubleIceBlock) {
    EnemyBattle battle;
    battle.Instantiate(ENEMY::boss_bear, {0.0f, 0.0f});
    // Lets the boss go through its first-frame set-up before it is frozen.
    battle.harness.Frames(1);
    EnemySkillEvents::OnUsedSkillFreeze().Post({0.0f, 0.0f});
    const engine::GameObject* ice = battle.ActiveEffect(ITEMS_POOLING::FreezeEff);
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->transform().localScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
}

TEST(EnemySkillsTest, MinesAndFireHurtStrictlyInsideTheirRadius) {
    struct Case {
        UPGRADE upgrade;
        bool upgraded;
        float distance;
        std::int32_t damage;  // 0: untouched
    };
    // Mine: 1.2, or 1.5 upgraded; fire: 0.8, or 1.0 upgraded (the shipped upgrade table).
    const Case cases[] = {
        {UPGRADE::Skill_MoreRangeForMineOnRoad, false, 1.19f, 85},
        {UPGRADE::Skill_MoreRangeForMineOnRoad, false, 1.2f, 0},
        {UPGRADE::Skill_MoreRangeForMineOnRoad, true, 1.49f, 85},
        {UPGRADE::Skill_MoreRangeForMineOnRoad, true, 1.5f, 0},
        {UPGRADE::Skill_MoreRangeForFireFromSky, false, 0.79f, 60},
        {UPGRADE::Skill_MoreRangeForFireFromSky, false, 0.8f, 0},
        {UPGRADE::Skill_MoreRangeForFireFromSky, true, 0.99f, 60},
        {UPGRADE::Skill_MoreRangeForFireFromSky, true, 1.0f, 0},
    };
    for (const Case& c : cases) {
        EnemyBattle battle;
        battle.Data().GetUpgradeData(c.upgrade)->isActived = c.upgraded;
        auto record = battle.Data().GetEnemyData("enemy_bad");
        // With the usual 40 points one hit would kill, and life stopping at 0 would hide the
        // amount. From 500 the result is exact: 415 after a mine, 440 after the fire.
        record->iHP = record->iMaxHp = 500;
        Enemy& enemy = battle.StandingAt({0.0f, c.distance});
        // The upgrade of the row also selects the skill, so each row tests a radius together with
        // the upgrade that widens it.
        auto& skill = c.upgrade == UPGRADE::Skill_MoreRangeForMineOnRoad
                          ? EnemySkillEvents::OnUsedSkillMineOnRoad()
                          : EnemySkillEvents::OnUserSkillBoomFromSky();
        skill.Post({0.0f, 0.0f});
        EXPECT_EQ(enemy.m_enemyData.iHP, 500 - c.damage)
            << game::ToString(c.upgrade) << " at " << c.distance;
    }
}

TEST(EnemySkillsTest, OnlyActiveEnemiesHearTheSkills) {
    EnemyBattle battle;
    Enemy& enemy = battle.StandingAt({0.0f, 0.0f});
    // The enemy is alive and at the very centre of both skills. Being inactive is the only thing
    // that keeps them from it.
    enemy.gameObject().SetActive(false);
    EnemySkillEvents::OnUsedSkillMineOnRoad().Post({0.0f, 0.0f});
    EnemySkillEvents::OnUsedSkillFreeze().Post({0.0f, 0.0f});
    EXPECT_EQ(enemy.m_enemyData.iHP, 40);
    EXPECT_FALSE(enemy.bIsFreeze);
}

TEST(EnemySkillsTest, PoisonPondRoutinesAddUp) {
    EnemyBattle battle;
    auto record = battle.Data().GetEnemyData("enemy_bad");
    record->iHP = record->iMaxHp = 100;
    Enemy& enemy = battle.StandingAt({0.0f, 0.0f});
    // Three touches, at 0, 0.5 and 1 second: hits at 1…10, 1.5…10.5 and 2…11.
    enemy.HitPondOfPoison(2);
    battle.harness.Advance(0.5f);
    enemy.HitPondOfPoison(2);
    battle.harness.Advance(0.45f);
    // At 0.95 s no hit has landed, so the first comes a full second after the touch and not at the
    // touch itself.
    EXPECT_EQ(enemy.m_enemyData.iHP, 100);
    battle.harness.Advance(0.05f);
    enemy.HitPondOfPoison(2);

    struct Checkpoint {
        float after;  // seconds since the first touch
        int hits;
    };
    float now = 1.0f;
    // Hits fall on half seconds, so the checkpoints sit a quarter second away from them to avoid
    // rounding. At 5.25 s the three routines have hit 5, 4 and 4 times, 13 in all; at 10.75 s it
    // is 10, 10 and 9. After 30 hits life stays at 100 - 60 = 40.
    for (const Checkpoint& c :
         {Checkpoint{1.25f, 1}, Checkpoint{2.25f, 4}, Checkpoint{5.25f, 13}, Checkpoint{10.75f, 29},
          Checkpoint{11.25f, 30}, Checkpoint{14.0f, 30}}) {
        // The checkpoints are total times, so only the difference to the previous one is advanced.
        battle.harness.Advance(c.after - now);
        now = c.after;
        EXPECT_EQ(enemy.m_enemyData.iHP, 100 - 2 * c.hits) << "after " << c.after << " s";
    }
}

TEST(EnemySkillsTest, PoisonStopsWhenTheEnemyDies) {
    EnemyBattle battle;
    Enemy& enemy = battle.StandingAt({0.0f, 0.0f});
    enemy.HitPondOfPoison(30);
    // The hits at 1 s and 2 s take 40 to 10 and then to 0, so the enemy is dead at 2.1 s with
    // eight hits still to come.
    battle.harness.Advance(2.1f);
    EXPECT_FALSE(enemy.gameObject().activeInHierarchy());
    EXPECT_EQ(battle.events.destroyed, 1);
    // Back in the battle, the old routine is gone.
    Enemy& again = battle.Spawn();
    ASSERT_EQ(&again, &enemy);
    // Long enough to outlast the new life's immune second. An old routine still running would then
    // take 30 points, so the full 40 shows it has ended.
    battle.harness.Advance(3.0f);
    EXPECT_EQ(enemy.m_enemyData.iHP, 40);
}

TEST(EnemySkillsTest, RocketSplashReachesLessThan1Point15FromTheBodyPoint) {
    struct Case {
        float dx;
        bool hit;
    };
    for (const Case& c : {Case{1.14f, true}, Case{1.15f, false}}) {
        EnemyBattle battle;
        Enemy& enemy = battle.StandingAt({0.0f, 0.0f});
        const engine::Vector2 body = enemy.BulletPos();
        ASSERT_GT(body.y, 0.0f);  // the body point stands above the feet
        // The rocket lands level with the body point, so the distance is dx alone. At 1.14 the 12
        // points land, 40 - 12 = 28; at exactly 1.15 the enemy is untouched.
        game::TheEventManager::PostEvent_RocketHit({body.x + c.dx, body.y}, 12);
        EXPECT_EQ(enemy.m_enemyData.iHP, c.hit ? 28 : 40) << c.dx;
    }
}

}  // namespace
