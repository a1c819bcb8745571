// The nearest-enemy query of the towers and soldiers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/Enemy.h"
#include "game/battle/TheObjPoolingManager.h"
#include "support/Harness.h"

namespace {

using game::Enemy;
using game::TheObjPoolingManager;
using ENEMY_KIND = game::TheEnumManager::ENEMY_KIND;

struct Placed {
    engine::Vector2 position;
    bool flying = false;
};

struct Case {
    const char* name;
    std::vector<Placed> enemies;  // in live-list order
    float range;
    ENEMY_KIND filter;
    // Indexes follow the order of the enemies above, which Place keeps both in its result and on
    // the live list.
    int expected;  // index into enemies; -1 for none
};

// Bare enemies put straight on the live list: no frame runs, so none sets itself up.
class TargetingTest : public ::testing::Test {
protected:
    TargetingTest()
        : pools(engine::GameObject::Create("Pools").AddComponent<TheObjPoolingManager>()) {}

    // Returns the enemies in the order given, so that Case::expected can index the result. They
    // are added to whatever the live list already holds; a test that wants a fresh list clears it
    // first.
    std::vector<Enemy*> Place(const std::vector<Placed>& placed) {
        std::vector<Enemy*> enemies;
        for (const Placed& p : placed) {
            auto& enemy = engine::GameObject::Create("Enemy").AddComponent<Enemy>();
            // The depth is set to the same value as y.
            enemy.transform().SetPosition({p.position.x, p.position.y, p.position.y});
            enemy.m_enemyData.bIsAirForece = p.flying;
            // The two flags are kept opposite, so each placed enemy passes exactly one of the
            // Infantry and Airforce filters.
            enemy.m_enemyData.bIsInfantry = !p.flying;
            pools.AddToEnemylistGameplay(enemy);
            enemies.push_back(&enemy);
        }
        return enemies;
    }

    testing_support::Harness harness{false};
    TheObjPoolingManager& pools;
};

TEST_F(TargetingTest, NearestAcceptedEnemyStrictlyInsideTheRange) {
    const Placed walker3{{3.0f, 0.0f}};
    const Placed walker299{{2.99f, 0.0f}};
    // The range is exclusive: an enemy at 3.0 is missed with range 3.0, while one at 2.99 is
    // found. For the same reason range 0 finds nobody, even at distance 0. In the tie row all
    // three enemies are 2.0 away, so the earliest entry, index 0, has to win.
    const Case cases[] = {
        {"nobody on the map", {}, 3.0f, ENEMY_KIND::All, -1},
        {"exactly at the range", {walker3}, 3.0f, ENEMY_KIND::All, -1},
        {"just inside", {walker299}, 3.0f, ENEMY_KIND::All, 0},
        {"the nearer, though later", {{{2.0f, 0.0f}}, {{0.0f, 1.0f}}}, 3.0f, ENEMY_KIND::All, 1},
        {"a tie goes to the earlier",
         {{{0.0f, 2.0f}}, {{2.0f, 0.0f}}, {{0.0f, -2.0f}}},
         3.0f,
         ENEMY_KIND::All,
         0},
        {"infantry skips a nearer flyer",
         {{{0.5f, 0.0f}, true}, {{2.5f, 0.0f}}},
         3.0f,
         ENEMY_KIND::Infantry,
         1},
        {"air skips a nearer walker",
         {{{0.5f, 0.0f}}, {{2.5f, 0.0f}, true}},
         3.0f,
         ENEMY_KIND::Airforce,
         1},
        {"infantry with only flyers", {{{0.5f, 0.0f}, true}}, 3.0f, ENEMY_KIND::Infantry, -1},
        {"an unknown filter takes nobody", {walker299}, 3.0f, static_cast<ENEMY_KIND>(7), -1},
        {"no range at all", {{{0.0f, 0.0f}}}, 0.0f, ENEMY_KIND::All, -1},
    };
    for (const Case& c : cases) {
        // Enemies of earlier rows stay in the scene, but the query reads the live list, so
        // clearing that is enough to separate the rows.
        pools.LIST_ENEMY_IN_GAMEPLAY.clear();
        const std::vector<Enemy*> enemies = Place(c.enemies);
        const Enemy* found = pools.FindNearestEnemy({0.0f, 0.0f}, c.range, c.filter);
        // The sign is tested first because -1 must not be used as an index.
        const Enemy* expected = c.expected < 0 ? nullptr : enemies[c.expected];
        EXPECT_EQ(found, expected) << c.name;
    }
}

TEST_F(TargetingTest, TheLiveListKeepsDuplicatesAndRemovesOneEntryAtATime) {
    const std::vector<Enemy*> enemies = Place({{{1.0f, 0.0f}}, {{2.0f, 0.0f}}});
    // The list now holds the first enemy, the second, and the first again.
    pools.AddToEnemylistGameplay(*enemies[0]);
    ASSERT_EQ(pools.LIST_ENEMY_IN_GAMEPLAY.size(), 3u);
    // A duplicate entry changes no answer.
    EXPECT_EQ(pools.FindNearestEnemy({0.0f, 0.0f}, 5.0f, ENEMY_KIND::All), enemies[0]);

    pools.RemoveEnemyFormListGameplay(*enemies[0]);
    ASSERT_EQ(pools.LIST_ENEMY_IN_GAMEPLAY.size(), 2u);
    // The removal took the earliest matching entry, so the second enemy moves to the front and the
    // duplicate stays behind it.
    EXPECT_EQ(pools.LIST_ENEMY_IN_GAMEPLAY[0].get(), enemies[1]);
    EXPECT_EQ(pools.LIST_ENEMY_IN_GAMEPLAY[1].get(), enemies[0]);
    pools.RemoveEnemyFormListGameplay(*enemies[0]);
    // No entry is left for this enemy, so the call changes nothing and the other one stays on the
    // list.
    pools.RemoveEnemyFormListGameplay(*enemies[0]);
    EXPECT_EQ(pools.LIST_ENEMY_IN_GAMEPLAY.size(), 1u);
}

TEST_F(TargetingTest, ADestroyedEnemyIsNeverTheAnswer) {
    const std::vector<Enemy*> enemies = Place({{{1.0f, 0.0f}}, {{2.0f, 0.0f}}});
    // The nearest enemy is destroyed but not taken off the live list. The frame lets the
    // destruction take effect, and the query must then pass over the dead entry and answer with
    // the enemy at distance 2.
    engine::Destroy(&enemies[0]->gameObject());
    harness.Frames(1);
    EXPECT_EQ(pools.FindNearestEnemy({0.0f, 0.0f}, 5.0f, ENEMY_KIND::All), enemies[1]);
}

}  // namespace
