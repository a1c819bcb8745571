// The barracks: its rally point on the nearby road, its roster and training timer,
// and what an upgrade and a sale do to the soldiers it trained.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/LevelTestScene.h"
#include "SoldierField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/towers/TowerSoldier.h"

namespace {

using game::Soldier;
using game::TowerSoldier;
using TOWER = game::TheEnumManager::TOWER;
using TOWER_LEVEL = game::TheEnumManager::TOWER_LEVEL;
using test_fixtures::LivingSoldiers;

constexpr std::int32_t kLethal = 1'000'000;

// One road whose points (-1, 0) and (2, 0) lie near the placements of the cases.
game::LevelDefinition RoadLevel() {
    game::LevelDefinition level =
        level_test::FixtureLevel({{-10.0f, 0.0f}}, {level_test::ENEMY::enemy_bad}, 5);
    level.ROADS[0] = {{-10.0f, 0.0f}, {-1.0f, 0.0f}, {2.0f, 0.0f}, {10.0f, 0.0f}};
    return level;
}

class SoldierBarracksTest : public ::testing::Test {
protected:
    SoldierBarracksTest() : scene(RoadLevel()) {
        // The level starts; no wave comes: the soldiers have the road to themselves.
        harness().Frames(1);
        level_test::LevelTestScene::Level().CancelInvoke("ConfigWave");
    }

    testing_support::Harness& harness() { return scene.harness(); }

    static TowerSoldier& Build(engine::Vector2 at) {
        engine::GameObject* object = engine::Instantiate(
            game::Tower::TemplatePath(TOWER::tower_soldier), {at.x, at.y, at.y});
        return *object->GetComponent<TowerSoldier>();
    }

    // The shipped rows have no roster size; a barracks of this many is trained here.
    static void SetRosterSize(std::int32_t size) {
        for (const TOWER_LEVEL level : {TOWER_LEVEL::level_1, TOWER_LEVEL::level_2}) {
            game::TheDataManager::Instance()
                ->GetTowerData(TOWER::tower_soldier, level)
                ->iNumberOfSoldier = size;
        }
    }

    level_test::LevelTestScene scene;
};

TEST_F(SoldierBarracksTest, TheRallyPointIsTheLastRoadPointStrictlyWithinThreeUnits) {
    struct Case {
        engine::Vector2 barracks;
        engine::Vector2 rally;
    };
    const Case cases[] = {
        {{0.0f, 2.5f}, {-1.0f, 0.0f}},   // (-1, 0) at 2.69; (2, 0) at 3.2
        {{0.5f, 2.0f}, {2.0f, 0.0f}},    // both at 2.5: the later point wins
        {{-1.0f, 3.0f}, {-1.0f, 3.0f}},  // (-1, 0) at exactly 3: none, it stays home
        {{6.0f, 4.5f}, {6.0f, 4.5f}},    // no road near
    };
    std::vector<engine::Ref<TowerSoldier>> built;
    for (const Case& c : cases) {
        built.emplace_back(&Build(c.barracks));
    }
    harness().Frames(1);
    for (std::size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(built[i]->_targetPos, cases[i].rally);
    }
}

TEST_F(SoldierBarracksTest, WithTheShippedTableItTrainsNoSoldier) {
    TowerSoldier& barracks = Build({0.0f, 2.5f});
    harness().Advance(30.0f);
    EXPECT_TRUE(barracks.LIST_SOLDIER.empty());
    EXPECT_TRUE(LivingSoldiers().empty());
}

TEST_F(SoldierBarracksTest, ItFillsItsEmptySlotsTwoSecondsInAndThenEveryTrainingInterval) {
    SetRosterSize(2);
    TowerSoldier& barracks = Build({0.0f, 2.5f});
    ASSERT_EQ(barracks.LIST_SOLDIER.size(), 2u);
    EXPECT_EQ(barracks.m_myTowerData.iTimeOfTranning, 12);

    harness().Advance(1.9f);
    EXPECT_TRUE(LivingSoldiers().empty());
    harness().Advance(0.2f);
    ASSERT_EQ(LivingSoldiers().size(), 2u);
    const engine::Vector2 rally{-1.0f, 0.0f};
    for (const engine::Ref<Soldier>& slot : barracks.LIST_SOLDIER) {
        ASSERT_NE(slot.get(), nullptr);
        EXPECT_EQ(slot->eTowerLevel, TOWER_LEVEL::level_1);
        EXPECT_NEAR(slot->vOldPos.x, rally.x, TowerSoldier::kRallySpread);
        EXPECT_NEAR(slot->vOldPos.y, rally.y, TowerSoldier::kRallySpread);
    }

    // They take up their posts by the road.
    harness().Advance(3.0f);
    for (const engine::Ref<Soldier>& slot : barracks.LIST_SOLDIER) {
        EXPECT_TRUE(slot->isStatus(Soldier::STATUS::Idle));
        EXPECT_LT(engine::Vector2::Distance(slot->transform().position(), slot->vOldPos),
                  Soldier::kAtHome);
    }

    // A fallen soldier is replaced at the next training, 2 + 12 seconds in.
    barracks.LIST_SOLDIER[0]->ReduceHP(kLethal);
    harness().Advance(8.5f);  // 13.6 s
    EXPECT_EQ(LivingSoldiers().size(), 1u);
    harness().Advance(0.5f);
    EXPECT_EQ(LivingSoldiers().size(), 2u);
    EXPECT_NE(barracks.LIST_SOLDIER[0].get(), nullptr);
}

TEST_F(SoldierBarracksTest, AnUpgradeDismissesTheRosterAndTrainsTheNewLevelTwoSecondsLater) {
    SetRosterSize(2);
    TowerSoldier& barracks = Build({0.0f, 2.5f});
    harness().Advance(2.5f);
    ASSERT_EQ(LivingSoldiers().size(), 2u);

    level_test::LevelTestScene::Level().iOriginalCoin.SetValue(1000);
    barracks.UpgradeTower();
    harness().Frames(1);
    EXPECT_EQ(barracks.eTowerLevel, TOWER_LEVEL::level_2);
    EXPECT_EQ(barracks.sprTowerRender->sprite(), "tower_soldier_2");
    EXPECT_TRUE(LivingSoldiers().empty());

    harness().Advance(2.1f);
    ASSERT_EQ(LivingSoldiers().size(), 2u);
    for (const Soldier* soldier : LivingSoldiers()) {
        EXPECT_EQ(soldier->eTowerLevel, TOWER_LEVEL::level_2);
        EXPECT_EQ(soldier->m_myTowerData.iMaxHp, 170);
    }

    // The new level trains every 11 seconds.
    barracks.LIST_SOLDIER[1]->ReduceHP(kLethal);
    harness().Advance(10.5f);
    EXPECT_EQ(LivingSoldiers().size(), 1u);
    harness().Advance(0.5f);
    EXPECT_EQ(LivingSoldiers().size(), 2u);

    barracks.SellTower();
    harness().Frames(1);
    EXPECT_TRUE(LivingSoldiers().empty());
}

}  // namespace
