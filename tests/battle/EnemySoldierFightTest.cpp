// An enemy fights back the soldier that engaged it while the soldier stays in reach.
#include <gtest/gtest.h>

#include "support/EnemyBattleFixture.h"
#include "game/battle/EnemySkillEvents.h"

namespace {

using game::Enemy;
using test_fixtures::EnemyBattle;
using test_fixtures::FakeSoldier;

class EnemySoldierFightTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so battle must stay declared above enemy and
    // soldier: both live in the scene that its harness runs.
    EnemySoldierFightTest()
        : enemy(battle.StandingAt({0.0f, 0.0f})),
          soldier(engine::GameObject::Create("Soldier").AddComponent<FakeSoldier>()) {
        PlaceSoldier(0.5f);
    }

    void PlaceSoldier(float x) { soldier.transform().SetPosition({x, 0.0f, 0.0f}); }
    bool Mirrored() const { return enemy.transform().GetChild(0)->mirrored(); }

    EnemyBattle battle;
    Enemy& enemy;
    FakeSoldier& soldier;
};

TEST_F(EnemySoldierFightTest, TheEnemyStrikesBackOnItsOwnTimerFacingTheSoldier) {
    enemy.SetSoldierAttack(soldier);
    battle.harness.Advance(0.03f);
    // No blow by 0.03 s and one by 0.08 s, so the first strike follows the engagement within that
    // short window and not after a full 1.2 s.
    EXPECT_TRUE(soldier.blows.empty());
    battle.harness.Advance(0.05f);
    ASSERT_EQ(soldier.blows, std::vector<std::int32_t>{4});
    EXPECT_TRUE(enemy.isStatus(Enemy::STATUS::Attacking));
    EXPECT_FALSE(Mirrored());

    // Every fShootingSpeed (1.2 s) after that; a second engagement adds no timer.
    enemy.SetSoldierAttack(soldier);
    // The soldier is now on the other side of the enemy, so the next blow must also turn the
    // render child.
    PlaceSoldier(-0.5f);
    battle.harness.Advance(1.2f);
    // A second timer from the repeated engagement would bring this to more than two.
    EXPECT_EQ(soldier.blows.size(), 2u);
    EXPECT_TRUE(Mirrored());
    battle.harness.Advance(1.2f);
    EXPECT_EQ(soldier.blows.size(), 3u);
}

TEST_F(EnemySoldierFightTest, ASoldierOutOfReachLetsTheEnemyWalkOnForGood) {
    enemy.SetSoldierAttack(soldier);
    battle.harness.Advance(0.1f);
    ASSERT_EQ(soldier.blows.size(), 1u);

    PlaceSoldier(1.0f);  // exactly fRange: out of reach
    battle.harness.Advance(1.2f);
    EXPECT_TRUE(enemy.isStatus(Enemy::STATUS::Moving));
    EXPECT_FALSE(enemy.IsInvoking("AttackSoldier"));

    // Coming back into reach must not resume the fight. The 3.0 s leave room for two more blows at
    // 1.2 s apart, yet the count stays at one.
    PlaceSoldier(0.5f);
    battle.harness.Advance(3.0f);
    EXPECT_EQ(soldier.blows.size(), 1u);
    EXPECT_TRUE(enemy.isStatus(Enemy::STATUS::Moving));
}

TEST_F(EnemySoldierFightTest, AFrozenEnemyDoesNotStrike) {
    // Posted at the enemy's own position before the engagement. The freeze holds back the blows
    // while the timer keeps running, so IsInvoking is still true after 1.5 s.
    game::EnemySkillEvents::OnUsedSkillFreeze().Post({0.0f, 0.0f});
    enemy.SetSoldierAttack(soldier);
    battle.harness.Advance(1.5f);
    EXPECT_TRUE(soldier.blows.empty());
    EXPECT_TRUE(enemy.IsInvoking("AttackSoldier"));
}

TEST_F(EnemySoldierFightTest, AGoneSoldierEndsTheFight) {
    enemy.SetSoldierAttack(soldier);
    battle.harness.Advance(0.1f);
    ASSERT_TRUE(enemy.isStatus(Enemy::STATUS::Attacking));
    engine::Destroy(&soldier.gameObject());
    // 1.3 s is longer than the 1.2 s between blows, so the enemy reaches its next strike with the
    // target gone. From the Destroy on, the soldier reference must not be used.
    battle.harness.Advance(1.3f);
    EXPECT_EQ(enemy.CurrentSoldierTarget(), nullptr);
    EXPECT_TRUE(enemy.isStatus(Enemy::STATUS::Moving));
    EXPECT_FALSE(enemy.IsInvoking("AttackSoldier"));
}

}  // namespace
