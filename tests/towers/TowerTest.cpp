// The tower base: its two timers, the depth rule, upgrades and sales on the
// battle's coins, the range circle.
#include <gtest/gtest.h>

#include <vector>

#include "TowerBattle.h"
#include "engine/core/Time.h"
#include "game/foundation/TheEventManager.h"
#include "game/towers/TowerTemplates.h"

namespace {

using test_fixtures::TowerBattle;
using TOWER = game::TheEnumManager::TOWER;
using TOWER_LEVEL = game::TheEnumManager::TOWER_LEVEL;
using game::SoundInGame;

// A tower that notes when its timers call it; its attack speed is 1.2 s at level_1
// and 1.0 s at level_2 (the rest of its stats are the archer's).
class CadenceTower : public game::Tower {
public:
    // The kind has to be known before Start loads the stats for it.
    CadenceTower() { eTower = TOWER::tower_archer; }

    // The base loads the full row first and would overwrite a speed set earlier. The upgrade loads
    // the stats again through this method, and that is how level_2 gets its 1.0 s.
    void GetDataTowerConfig() override {
        Tower::GetDataTowerConfig();
        m_myTowerData.fAttackSpeed = eTowerLevel == TOWER_LEVEL::level_1 ? 1.2f : 1.0f;
    }
    void FindCurrentEnemy() override {
        searches.push_back(Now());
        Tower::FindCurrentEnemy();
    }
    // The base attack is not called, so the enemy takes no damage and remains a target for the
    // whole test.
    void Attack(game::Enemy& /*_enemy*/) override { attacks.push_back(Now()); }

    // Seconds since the tower was placed.
    float Now() const { return engine::Time::time() - placedAt; }

    float placedAt = 0.0f;
    std::vector<float> searches;
    std::vector<float> attacks;

protected:
    void Start() override {
        // Must come before Tower::Start, which starts the timers: the first search is expected at
        // 0 and is measured from this moment.
        placedAt = engine::Time::time();
        Tower::Start();
    }
};

// Each call lands on the first frame at or after its due time.
void ExpectTimes(const std::vector<float>& actual, const std::vector<float>& expected,
                 const char* what) {
    constexpr float kOneFrame = 1.0f / 60.0f + 1e-4f;
    // A failed ASSERT leaves only this helper, not the test that called it. It also keeps the loop
    // from reading past the end of a shorter list.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], kOneFrame) << what << " #" << i;
    }
}

class TowerTest : public ::testing::Test {
protected:
    CadenceTower& PlaceCadenceTower() {
        auto& tower = engine::GameObject::Create("Tower").AddComponent<CadenceTower>();
        // Start runs in this frame, so the timers are going when the tower is returned.
        battle.harness.Frames(1);
        return tower;
    }

    TowerBattle battle;
};

TEST_F(TowerTest, SearchesThreeTimesPerAttackAndAttacksJustAfterASearch) {
    battle.StandingAt({1.0f, 0.0f}, TowerBattle::ENEMY::enemy_fat_man);
    CadenceTower& tower = PlaceCadenceTower();
    battle.harness.Advance(2.5f);

    // A third of the 1.2 s attack speed is 0.4 s between searches. Attacks begin 0.05 s later and
    // repeat every 1.2 s, so each follows a search: 1.25 comes after 1.2, and 2.45 after 2.4.
    ExpectTimes(tower.searches, {0.0f, 0.4f, 0.8f, 1.2f, 1.6f, 2.0f, 2.4f}, "search");
    ExpectTimes(tower.attacks, {0.05f, 1.25f, 2.45f}, "attack");
}

TEST_F(TowerTest, AnUpgradeRestartsBothTimersWithAFixedHalfSecondSearch) {
    battle.StandingAt({1.0f, 0.0f}, TowerBattle::ENEMY::enemy_fat_man);
    CadenceTower& tower = PlaceCadenceTower();
    // Stops in the middle of both intervals. The old timers would next search at 0.8 s and attack
    // at 1.25 s, so if they outlived the upgrade, extra entries would appear in the lists.
    battle.harness.Advance(0.7f);
    tower.searches.clear();
    tower.attacks.clear();

    battle.UpgradeTo(tower, TOWER_LEVEL::level_2);
    const float upgradedAt = tower.Now();
    battle.harness.Advance(2.2f);

    std::vector<float> searches;
    // The step is 0.5 s, although a third of the new 1.0 s attack speed would be about 0.33 s. The
    // rule of three searches per attack holds only until the first upgrade.
    for (float t : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}) {
        searches.push_back(upgradedAt + t);
    }
    ExpectTimes(tower.searches, searches, "search");
    ExpectTimes(tower.attacks, {upgradedAt + 0.05f, upgradedAt + 1.05f, upgradedAt + 2.05f},
                "attack");
}

TEST_F(TowerTest, WithoutATargetTheAttackTimerDoesNothing) {
    CadenceTower& tower = PlaceCadenceTower();
    battle.harness.Advance(2.5f);
    // The same seven searches as with an enemy present: the search timer runs on whether or not it
    // finds anything.
    EXPECT_EQ(tower.searches.size(), 7u);
    EXPECT_TRUE(tower.attacks.empty());
}

TEST_F(TowerTest, StandsWhereItWasBuiltWithZEqualToYAndAnnouncesItself) {
    int placed = 0;
    struct Counter {
        int* count;
        void Placed() { ++*count; }
    } counter{&placed};
    // Registered before the tower is built, because the announcement is made while Build runs.
    game::TheEventManager::RegisterEvent(game::EventID::TOWER_PLACED, {&counter, &Counter::Placed});

    game::Tower& tower = battle.Build(TOWER::tower_archer, {2.0f, -3.0f});

    // Build passes z = 0, and the tower itself sets z to its y of -3. The stored vCurrentPos must
    // carry the corrected value too.
    EXPECT_EQ(tower.transform().position(), (engine::Vector3{2.0f, -3.0f, -3.0f}));
    EXPECT_EQ(tower.vCurrentPos, (engine::Vector3{2.0f, -3.0f, -3.0f}));
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(tower.m_myTowerData.strID, "tower_archer_level_1");
}

TEST_F(TowerTest, UpgradeWithExactlyThePriceTakesEveryCoinAndLoadsTheNextLevel) {
    game::Tower& tower = battle.Build(TOWER::tower_archer, {0.0f, 0.0f});
    // Copied now, because the upgrade replaces m_myTowerData and the price in it would then be
    // that of the next step.
    const std::int32_t price = tower.m_myTowerData.iPriceToUpgrade;
    // Building may already have caused refreshes and effects, so the checks below compare with
    // these counts and not with zero.
    const int refreshes = battle.events.boardRefreshes;
    const int levelUpEffects = battle.ActiveInPool(TowerBattle::ITEMS_POOLING::Effect_LevelUp);
    battle.SetCoins(price);

    tower.UpgradeTower();

    EXPECT_EQ(battle.Coins(), 0);
    EXPECT_EQ(tower.eTowerLevel, TOWER_LEVEL::level_2);
    EXPECT_EQ(tower.m_myTowerData.strID, "tower_archer_level_2");
    EXPECT_EQ(tower.m_myTowerData.eTowerLevel, TOWER_LEVEL::level_2);
    EXPECT_EQ(battle.events.boardRefreshes, refreshes + 1);
    EXPECT_EQ(battle.Played(SoundInGame::tower_upgrade), 1);
    EXPECT_EQ(battle.ActiveInPool(TowerBattle::ITEMS_POOLING::Effect_LevelUp), levelUpEffects + 1);
    EXPECT_TRUE(battle.notes.empty());
}

TEST_F(TowerTest, UpgradeShortOfOneCoinOnlyShowsTheNotice) {
    game::Tower& tower = battle.Build(TOWER::tower_archer, {0.0f, 0.0f});
    battle.SetCoins(tower.m_myTowerData.iPriceToUpgrade - 1);
    const int refreshes = battle.events.boardRefreshes;

    tower.UpgradeTower();

    // The tower still holds its level_1 data, so the price read here is the one that was refused.
    EXPECT_EQ(battle.Coins(), tower.m_myTowerData.iPriceToUpgrade - 1);
    EXPECT_EQ(tower.eTowerLevel, TOWER_LEVEL::level_1);
    EXPECT_EQ(battle.events.boardRefreshes, refreshes);
    EXPECT_EQ(battle.Played(SoundInGame::tower_upgrade), 0);
    EXPECT_EQ(battle.notes, std::vector<game::NoteID>{game::NoteID::NotEnoughtCoin});
}

TEST_F(TowerTest, ATowerAtTheLastLevelUpgradesNoFurther) {
    game::Tower& tower = battle.Build(TOWER::tower_archer, {0.0f, 0.0f});
    battle.UpgradeTo(tower, TOWER_LEVEL::level_4);
    // Plenty of coins, so that a refusal can only come from the level.
    battle.SetCoins(1000);
    battle.sounds.clear();

    tower.UpgradeTower();

    EXPECT_EQ(tower.eTowerLevel, TOWER_LEVEL::level_4);
    EXPECT_EQ(battle.Coins(), 1000);
    // Nothing is heard and, as checked above, nothing is paid.
    EXPECT_TRUE(battle.sounds.empty());
}

TEST_F(TowerTest, SaleRefundsTheReachedLevelsValueAndRemovesTheTower) {
    game::Tower& tower = battle.Build(TOWER::tower_archer, {0.0f, 0.0f});
    battle.UpgradeTo(tower, TOWER_LEVEL::level_3);
    // The refund is the single sell value in the data row of the level reached, not a sum over the
    // levels bought.
    const std::int32_t refund =
        battle.Data().GetTowerData(TOWER::tower_archer, TOWER_LEVEL::level_3)->iValueOfSell;
    // A balance other than zero shows that the refund is added to the coins and does not replace
    // them.
    battle.SetCoins(5);
    // Taken before the sale: the plain reference to the tower must not be used after the object is
    // gone, while the Ref then compares equal to null.
    const engine::Ref<engine::GameObject> object = tower.gameObject();

    tower.SellTower();
    battle.harness.Frames(1);

    EXPECT_EQ(battle.Coins(), 5 + refund);
    EXPECT_EQ(battle.Played(SoundInGame::ui_coin), 1);
    EXPECT_EQ(object, nullptr);
}

TEST_F(TowerTest, TheRangeCircleShowsTheRangeForAWhileWhenTheTowerIsTapped) {
    game::Tower& tower = battle.Build(TOWER::tower_archer, {0.0f, 0.0f});
    engine::GameObject& circle = *tower.m_objCricleRange;
    // A copy, since the upgrade below changes the range in the tower's data.
    const float range = tower.m_myTowerData.fRange;
    EXPECT_EQ(circle.transform().localScale(), (engine::Vector3{range, range, range}));
    battle.harness.Advance(game::TowerTemplates::kRangeCircleSeconds + 0.1f);
    EXPECT_FALSE(circle.activeSelf());

    tower.ShowCircle();  // what a tap on the tower does to it

    EXPECT_TRUE(circle.activeSelf());
    // The upgrade comes while the circle is showing, and the circle must grow at once, without a
    // frame or another tap.
    battle.UpgradeTo(tower, TOWER_LEVEL::level_2);
    const float upgraded = tower.m_myTowerData.fRange;
    EXPECT_GT(upgraded, range);
    EXPECT_EQ(circle.transform().localScale(), (engine::Vector3{upgraded, upgraded, upgraded}));
}

}  // namespace
