// The object pools, the enemy pools and TimeLife.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EnemyBattleFixture.h"
#include "engine/core/Time.h"
#include "game/battle/PoolEffectTemplates.h"
#include "game/battle/TimeLife.h"

namespace {

using game::TheObjPoolingManager;
using game::TimeLife;
using ENEMY = game::TheEnumManager::ENEMY;
using ITEMS_POOLING = game::TheEnumManager::ITEMS_POOLING;
using KIND_OF_MAPS = game::TheEnumManager::KIND_OF_MAPS;
using TOWER = game::TheEnumManager::TOWER;

class ObjectPoolTest : public ::testing::Test {
protected:
    // The template is registered before the manager is made. Pools fill at the first frame, so a
    // test can still change their settings between this constructor and its first harness.Frames
    // call.
    ObjectPoolTest() {
        harness.runtime().RegisterTemplate("Test/Pooled", [](engine::GameObject&) {});
        pools = &engine::GameObject::Create("Pools").AddComponent<TheObjPoolingManager>();
    }

    // Points the Smock pool at the empty test template and sets its size. Call it before the first
    // frame, since that is when the copies are made. The reference is to the manager's own pool,
    // so later growth shows through it.
    TheObjPoolingManager::OBJ_POOLING& TestPool(std::int32_t size) {
        TheObjPoolingManager::OBJ_POOLING& pool = pools->GetObj(ITEMS_POOLING::Smock);
        pool.objTemplate = "Test/Pooled";
        pool.iNumberOfArray = size;
        return pool;
    }

    testing_support::Harness harness;
    TheObjPoolingManager* pools = nullptr;
};

TEST_F(ObjectPoolTest, AtItsFirstFrameEveryPoolFillsWithInactiveCopies) {
    harness.Frames(1);
    ASSERT_EQ(pools->LIST_OBJ_POOLING.size(), 19u);
    for (std::int32_t i = 0; i < 19; ++i) {
        const auto kind = static_cast<ITEMS_POOLING>(i);
        const TheObjPoolingManager::OBJ_POOLING& pool = pools->GetObj(kind);
        // GetObj must return the pool whose eItem matches the kind asked for, for each of the 19
        // kinds.
        EXPECT_EQ(pool.eItem, kind);
        EXPECT_EQ(pool.objTemplate, game::PoolEffectTemplates::TemplatePath(kind));
        EXPECT_GT(pool.iNumberOfArray, 0) << game::ToString(kind);
        // Compared after the fill: the declared size and the number of copies really made have to
        // agree.
        ASSERT_EQ(static_cast<std::int32_t>(pool.Array.size()), pool.iNumberOfArray)
            << game::ToString(kind);
        for (const auto& item : pool.Array) {
            EXPECT_FALSE(item->activeSelf());
            // Idle copies hang below the manager's object and not at the top of the scene.
            EXPECT_EQ(item->transform().parent(), &pools->transform());
        }
    }
}

TEST_F(ObjectPoolTest, ABusyPoolGrowsByOneAndKeepsWhatItGrew) {
    // Two copies for three requests: the third finds both switched on, so the pool makes another
    // and raises its size from 2 to 3.
    TheObjPoolingManager::OBJ_POOLING& pool = TestPool(2);
    harness.Frames(1);

    std::vector<engine::GameObject*> handedOut;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* item = pool.GetItem();
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->activeSelf());  // the caller activates it
        // An active item counts as busy. The caller has to switch it on before asking again, or
        // the pool could take it for a free one.
        item->SetActive(true);
        handedOut.push_back(item);
    }
    EXPECT_EQ(pool.iNumberOfArray, 3);
    EXPECT_EQ(pool.Array.size(), 3u);

    // Switching an item off is all it takes to give it back; there is no separate return call.
    for (engine::GameObject* item : handedOut) {
        item->SetActive(false);
    }
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* item = pool.GetItem();
        // Free items come back in pool order, so the same three return in the order they were
        // first handed out and the size stays at 3.
        EXPECT_EQ(item, handedOut[static_cast<std::size_t>(i)]);
        item->SetActive(true);
    }
    EXPECT_EQ(pool.iNumberOfArray, 3);
}

TEST_F(ObjectPoolTest, APoolOfSizeZeroNeverYields) {
    // Growth does not apply to an empty pool: a size of 0 gives null and adds nothing, so a caller
    // has to be ready for null.
    TheObjPoolingManager::OBJ_POOLING& pool = TestPool(0);
    harness.Frames(1);
    EXPECT_EQ(pool.GetItem(), nullptr);
    EXPECT_TRUE(pool.Array.empty());
}

TEST_F(ObjectPoolTest, TemplateTables) {
    // The game's towers, each at its template path.
    EXPECT_EQ(pools->GetTower(TOWER::tower_magic), "Towers/tower_magic");
    pools->LIST_TOWER = {{TOWER::tower_archer, "Towers/archer"},
                         {TOWER::tower_magic, "Towers/magic"}};
    EXPECT_EQ(pools->GetTower(TOWER::tower_magic), "Towers/magic");
    // tower_thunder is not in the shortened list, so the lookup falls back to the first entry, the
    // archer, and not to an empty path.
    EXPECT_EQ(pools->GetTower(TOWER::tower_thunder), "Towers/archer");

    pools->objTowerPos_OfGlassMaps = "grass";
    pools->objTowerPos_OfSnowMaps = "snow";
    EXPECT_EQ(pools->GetTowerPosObj(KIND_OF_MAPS::GlassMap), "grass");
    // RedLand has no field of its own here and shares the grass one.
    EXPECT_EQ(pools->GetTowerPosObj(KIND_OF_MAPS::RedLand), "grass");
    EXPECT_EQ(pools->GetTowerPosObj(KIND_OF_MAPS::SnowLand), "snow");

    // The 33 ordinary kinds in ENEMY order, each with its registered template.
    ASSERT_EQ(pools->LIST_ENEMY.size(), 33u);
    for (std::int32_t i = 0; i < 33; ++i) {
        const auto& entry = pools->LIST_ENEMY[static_cast<std::size_t>(i)];
        // The entry's position equals its enum value, so reordering either the list or the enum
        // breaks this.
        EXPECT_EQ(static_cast<std::int32_t>(entry.eEnemy), i);
        EXPECT_EQ(entry.strNameEnemy, game::ToString(entry.eEnemy));
        EXPECT_TRUE(harness.runtime().HasTemplate(entry.objEnemy)) << entry.objEnemy;
        EXPECT_EQ(entry.strNameEnemy.find("boss"), std::string::npos);
    }
    EXPECT_EQ(pools->GetEnemy(ENEMY::enemy_airship)->objEnemy, "Enemies/enemy_airship");
    // Unlike GetTower, which falls back to its first entry, a kind outside the list gives null.
    EXPECT_EQ(pools->GetEnemy(ENEMY::boss_bad), nullptr);
}

TEST(TimeLifeTest, SwitchesOffOrDestroysAfterItsLife) {
    struct Case {
        TimeLife::ACTIVE eActive;
        bool bUnscaleTime;
        float timeScale;
        float realSeconds;  // until the end of its life
    };
    // Real time is game time divided by the time scale. At scale 2 a life of 2 s is over after 1
    // real second. With bUnscaleTime the life is first stretched to 2 x 2 = 4 game seconds, which
    // again last 2 real seconds.
    const Case cases[] = {
        {TimeLife::ACTIVE::ACTIVE, false, 1.0f, 2.0f},
        {TimeLife::ACTIVE::DESTROY, false, 1.0f, 2.0f},
        {TimeLife::ACTIVE::ACTIVE, false, 2.0f, 1.0f},
        // Meant in real seconds: stretched by the time scale when it starts.
        {TimeLife::ACTIVE::ACTIVE, true, 2.0f, 2.0f},
    };
    for (const Case& c : cases) {
        testing_support::Harness harness(false);
        engine::Time::SetTimeScale(c.timeScale);
        engine::GameObject& object = engine::GameObject::Create("Effect");
        // The object is off while the component is added and set up, so the life begins at
        // SetActive(true) with the row's values and not with the defaults.
        object.SetActive(false);
        auto& life = object.AddComponent<TimeLife>();
        life.eActive = c.eActive;
        life.fTimelife = 2.0f;
        life.bUnscaleTime = c.bUnscaleTime;
        // The DESTROY row removes the object, so it is watched through a Ref, which then tests
        // false; the plain reference would dangle.
        const engine::Ref<engine::GameObject> ref = &object;
        object.SetActive(true);

        // The state is checked 0.1 s before the end of the life and 0.1 s after it.
        harness.Advance(c.realSeconds - 0.1f);
        EXPECT_TRUE(ref && ref->activeSelf()) << c.realSeconds;
        harness.Advance(0.2f);
        if (c.eActive == TimeLife::ACTIVE::DESTROY) {
            EXPECT_FALSE(ref);
        } else {
            ASSERT_TRUE(ref);
            EXPECT_FALSE(ref->activeSelf());
            // Switched on again, it lives a whole new life.
            ref->SetActive(true);
            harness.Advance(c.realSeconds - 0.1f);
            EXPECT_TRUE(ref->activeSelf());
        }
        // The time scale is global, so it is put back to 1 for whatever runs next.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST(TimeLifeTest, SwitchedOffEarlyItsOldWaitIsForgotten) {
    testing_support::Harness harness(false);
    engine::GameObject& object = engine::GameObject::Create("Effect");
    object.AddComponent<TimeLife>().fTimelife = 2.0f;
    // The first wait has 0.5 s left when the object is switched off. If it survived, it would end
    // during the 1.0 s below; the new life runs for a full 2 s, so the object must still be on.
    harness.Advance(1.5f);
    object.SetActive(false);
    object.SetActive(true);
    harness.Advance(1.0f);
    EXPECT_TRUE(object.activeSelf());
}

TEST(EnemyPoolTest, TenEnemiesPerListedKindAndOnePoolPerEntry) {
    test_fixtures::EnemyBattle battle({{{-8.0f, 0.0f}, {8.0f, 0.0f}}},
                                      {ENEMY::enemy_bug, ENEMY::enemy_bad, ENEMY::enemy_bug});
    game::TheEnemyPooling& pools = battle.EnemyPools();
    // This counts entries and not distinct kinds: enemy_bug is listed twice and gets two pools of
    // ten.
    ASSERT_EQ(pools.iTotalKindOfEnemy, 3);
    const ENEMY kinds[] = {ENEMY::enemy_bug, ENEMY::enemy_bad, ENEMY::enemy_bug};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& pool = pools.LIST_ENEMY_POOL[i];
        EXPECT_EQ(pool.eEnemy, kinds[i]);
        ASSERT_EQ(pool.LIST_ENEMY.size(), 10u);
        for (const auto& enemy : pool.LIST_ENEMY) {
            EXPECT_EQ(enemy->eEnemyID, kinds[i]);
            EXPECT_FALSE(enemy->gameObject().activeSelf());
            // Waiting enemies are parked at the retired position as well as switched off.
            EXPECT_EQ(enemy->transform().position(), game::Enemy::kRetiredPosition);
        }
    }
    EXPECT_EQ(pools.GetEnemy(ENEMY::enemy_airship), nullptr);
}

TEST(EnemyPoolTest, TheEleventhEnemyIsCreatedAndStaysInThePool) {
    test_fixtures::EnemyBattle battle;
    game::TheEnemyPooling& pools = battle.EnemyPools();
    std::vector<engine::Ref<game::Enemy>> out;
    for (int i = 0; i < 11; ++i) {
        // Watched across their returns to the pool, as the pool itself holds them.
        out.push_back(engine::Ref<game::Enemy>::ForLife(&battle.Spawn()));
    }
    // The pool starts with ten enemies. The eleventh spawn adds one at the end, at index 10, and
    // it is the very enemy handed out last.
    ASSERT_EQ(pools.LIST_ENEMY_POOL[0].LIST_ENEMY.size(), 11u);
    EXPECT_EQ(pools.LIST_ENEMY_POOL[0].LIST_ENEMY[10].get(), out[10].get());

    battle.harness.Advance(1.1f);
    for (const auto& enemy : out) {
        // Far more damage than the enemies have health, so all eleven die and go back to the pool.
        enemy->ReduceHP(1000);
    }
    for (int i = 0; i < 11; ++i) {
        // Addresses are compared: the same enemies return in the same order, with the grown one
        // last, and the pool gains no twelfth.
        EXPECT_EQ(&battle.Spawn(), out[static_cast<std::size_t>(i)].get());
    }
    EXPECT_EQ(pools.LIST_ENEMY_POOL[0].LIST_ENEMY.size(), 11u);
}

TEST(EnemyPoolTest, AnEffectGoesBackToItsPoolAfterItsLife) {
    test_fixtures::EnemyBattle battle;
    game::Enemy& enemy = battle.StandingAt({0.0f, 0.0f});
    enemy.ReduceHP(1000);
    // The mark appears when the enemy dies, so it can be read only after ReduceHP. ForLife keeps
    // the Ref valid while the mark is switched off.
    const auto mark = engine::Ref<engine::GameObject>::ForLife(enemy.objBloodMark.get());
    ASSERT_TRUE(mark && mark->activeSelf());
    battle.harness.Advance(3.1f);
    EXPECT_FALSE(mark->activeSelf());
    // GetItem gives the first inactive copy, so getting this very mark shows that it is free for
    // use again.
    EXPECT_EQ(battle.Pools().GetObj(ITEMS_POOLING::BloodMark).GetItem(), mark.get());
}

}  // namespace
