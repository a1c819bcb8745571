/*
 * Checks how a tower record gets its kind from its id and how active upgrades change its values.
 * Row supplies one fixed base record, Init folds an upgrade lookup into it, and ValuesOf gathers
 * the fields that may change so that they compare as one value. Since the base is the same each
 * time, the expected numbers can be worked out by hand from it. The last tests cover the damage
 * figure and the independence of a clone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ActiveUpgrades.h"
#include "game/config/MyTowerData.h"

namespace {

using game::MyTowerData;
using test_fixtures::ActiveUpgrades;
using TOWER = game::TheEnumManager::TOWER;
using UPGRADE = game::TheEnumManager::UPGRADE;

// The base figures are chosen so that percentages leave fractions: 15 percent of 25 is 3.75 and 90
// percent of 75 is 67.5, which brings the rounding into view.
MyTowerData Row(const std::string& id) {
    MyTowerData tower;
    tower.strID = id;
    tower.iDamage = 25;
    tower.iBullet = 1;
    tower.fAttackSpeed = 1.5f;
    tower.fRange = 3.0f;
    tower.fMoveSpeed = 1.2f;
    tower.iTimeOfTranning = 10;
    tower.iHP = 100;
    tower.iMaxHp = 100;
    tower.iPriceToBuy = 75;
    tower.iPriceToUpgrade = 90;
    tower.iValueOfSell = 40;
    tower.iLevelToUnlock = 3;
    tower.iPriceGemToUnlock = 50;
    return tower;
}

// Every value of the record that an upgrade may change. Whole numbers compare
// exactly; the decimals to single precision (1.5 × 0.9 is 1.3499999).
struct Values {
    int damage, hp, maxHp, priceToBuy;
    float range, attackSpeed;
    bool operator==(const Values& o) const {
        // The tolerance is relative to the expected value b, so b has to be positive; at 0 only an
        // exact match passes. For 1.35 it is about 0.00000135, well above single-precision error.
        const auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-6f * b; };
        return damage == o.damage && hp == o.hp && maxHp == o.maxHp && priceToBuy == o.priceToBuy &&
               near(range, o.range) && near(attackSpeed, o.attackSpeed);
    }
};
Values ValuesOf(const MyTowerData& t) {
    return {t.iDamage, t.iHP, t.iMaxHp, t.iPriceToBuy, t.fRange, t.fAttackSpeed};
}
// GoogleTest finds this overload by argument lookup and uses it to print both sides when a
// comparison fails.
void PrintTo(const Values& v, std::ostream* os) {
    *os << "damage " << v.damage << ", hp " << v.hp << "/" << v.maxHp << ", price " << v.priceToBuy
        << ", range " << v.range << ", attack speed " << v.attackSpeed;
}

TEST(MyTowerData, KindComesFromTheFirstWordInTheId) {
    // The order in which the words are tested decides, not their place in the id:
    // archer_with_magic gives tower_magic. Matching is case-sensitive, so Tower_Archer_level_1
    // falls to the default. That default, tower_soldier, is a different value from soldier, which
    // an id containing the lower-case word gets.
    const std::vector<std::pair<std::string, TOWER>> cases = {
        {"tower_archer_level_2", TOWER::tower_archer},
        {"tower_magic_level_1", TOWER::tower_magic},
        {"tower_cannonner_level_3", TOWER::tower_cannonner},
        {"tower_soldier_level_1", TOWER::soldier},
        {"tower_gunmen_level_4", TOWER::tower_gunmen},
        {"tower_poison_level_1", TOWER::tower_poison},
        {"tower_rocket_laucher_level_4", TOWER::tower_rocket_laucher},
        {"tower_thunder_level_2", TOWER::tower_thunder},
        {"archer_with_magic", TOWER::tower_magic},
        {"soldier_gunmen", TOWER::soldier},
        {"Tower_Archer_level_1", TOWER::tower_soldier},
        {"barracks", TOWER::tower_soldier},
    };
    for (const auto& [id, kind] : cases) {
        EXPECT_EQ(MyTowerData::KindOfId(id), kind) << id;
    }
}

TEST(MyTowerData, InitFoldsTheActiveUpgradesOfTheKind) {
    struct Case {
        const char* what;
        std::string id;
        ActiveUpgrades upgrades;
        Values expected;
    };
    // Fractions are cut after each step, not at the end. With both price reductions 75 becomes
    // 67.5, cut to 67, then 63.65, cut to 63; a single cut at the end would give 64 from 64.125.
    // The attack-speed upgrade lowers its value, from 1.5 to 1.35. Hit points and their maximum
    // rise together, from 100 to 150.
    const std::vector<Case> cases = {
        {"no upgrade", "tower_archer_level_2", {}, {25, 100, 100, 75, 3.0f, 1.5f}},
        {"damage: 25 + trunc 3.75",
         "tower_archer_level_2",
         {{UPGRADE::TowerArcher_MoreDamage, 15}},
         {28, 100, 100, 75, 3.0f, 1.5f}},
        {"range",
         "tower_magic_level_1",
         {{UPGRADE::TowerMagic_MoreRange, 20}},
         {25, 100, 100, 75, 3.6f, 1.5f}},
        {"build price: 0.9 × 75 = 67.5",
         "tower_thunder_level_1",
         {{UPGRADE::TowerThunder_ReducePriceToBuild, 10}},
         {25, 100, 100, 67, 3.0f, 1.5f}},
        {"the two price reductions compound: 0.95 × 67 = 63.65",
         "tower_thunder_level_1",
         {{UPGRADE::TowerThunder_ReducePriceToBuild, 10},
          {UPGRADE::Other_ReducePriceTowerToBuildForAllTower, 5}},
         {25, 100, 100, 63, 3.0f, 1.5f}},
        {"attack speed",
         "tower_cannonner_level_3",
         {{UPGRADE::Other_MoreAttackSpeedForAllTower, 10}},
         {25, 100, 100, 75, 3.0f, 1.35f}},
        {"another kind's upgrades",
         "tower_gunmen_level_1",
         {{UPGRADE::TowerArcher_MoreDamage, 50},
          {UPGRADE::TowerPoison_MoreRange, 50},
          {UPGRADE::Reinforcement_MoreHp, 50}},
         {25, 100, 100, 75, 3.0f, 1.5f}},
        {"soldiers take only the hit-point upgrade",
         "tower_soldier_level_1",
         {{UPGRADE::Reinforcement_MoreHp, 50},
          {UPGRADE::Other_ReducePriceTowerToBuildForAllTower, 50},
          {UPGRADE::Other_MoreAttackSpeedForAllTower, 50}},
         {25, 150, 150, 75, 3.0f, 1.5f}},
        {"an id without a kind word takes the general upgrades",
         "barracks_level_1",
         {{UPGRADE::Reinforcement_MoreHp, 50},
          {UPGRADE::Other_ReducePriceTowerToBuildForAllTower, 20}},
         {25, 100, 100, 60, 3.0f, 1.5f}},
    };
    for (const Case& c : cases) {
        // A fresh row is built for each case because Init changes the record in place, and a
        // reused one would pile up upgrades.
        MyTowerData tower = Row(c.id);
        tower.Init(c.upgrades.Lookup());
        EXPECT_EQ(ValuesOf(tower), c.expected) << c.what;
        // No upgrade changes these.
        EXPECT_EQ(tower.iPriceToUpgrade, 90) << c.what;
        EXPECT_EQ(tower.iValueOfSell, 40) << c.what;
        EXPECT_EQ(tower.fMoveSpeed, 1.2f) << c.what;
        EXPECT_EQ(tower.iTimeOfTranning, 10) << c.what;
        EXPECT_EQ(tower.iLevelToUnlock, 3) << c.what;
        EXPECT_EQ(tower.iPriceGemToUnlock, 50) << c.what;
    }
}

TEST(MyTowerData, DamageToShowIsDamageTimesBullets) {
    MyTowerData tower;
    tower.iDamage = 12;
    tower.iBullet = 3;
    EXPECT_EQ(tower.GetDamageToShow(), 36);
    EXPECT_EQ(tower.GetDamage(), 12);
    // With no bullets the shown damage is 0, though the damage of a single hit stays 12.
    tower.iBullet = 0;
    EXPECT_EQ(tower.GetDamageToShow(), 0);
}

TEST(MyTowerData, CloneLosesHitPointsAlone) {
    const MyTowerData shared = Row("tower_soldier_level_1");
    MyTowerData soldier = shared.Clone();
    // Soldiers start from a shared record, so a wound must lower the clone to 70 and leave the
    // source at 100.
    soldier.iHP -= 30;
    EXPECT_EQ(soldier.iHP, 70);
    EXPECT_EQ(shared.iHP, 100);
    EXPECT_EQ(soldier.strID, shared.strID);
}

}  // namespace
