/*
 * Works out a record's tower kind from its id and folds the bought upgrades into its numbers. Init
 * must set eTower before UpgradeSystem runs, because the kind decides which upgrades apply. The
 * caller passes the upgrade lookup, and an upgrade that is missing or not bought leaves its number
 * as it was. The results overwrite the fields they came from, so a second Init on the same record
 * would apply the upgrades again.
 */
#include "game/towers/MyTowerData.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

namespace {

using TOWER = TheEnumManager::TOWER;
using UPGRADE = TheEnumManager::UPGRADE;

// The first word that the id contains decides, so the order is part of the rule.
constexpr std::array<std::pair<std::string_view, TOWER>, 8> kKindWords = {{
    {"magic", TOWER::tower_magic},
    {"archer", TOWER::tower_archer},
    {"cannonner", TOWER::tower_cannonner},
    {"soldier", TOWER::soldier},
    {"gunmen", TOWER::tower_gunmen},
    {"poison", TOWER::tower_poison},
    {"rocket", TOWER::tower_rocket_laucher},
    {"thunder", TOWER::tower_thunder},
}};

struct KindUpgrades {
    TOWER tower;
    UPGRADE damage;
    UPGRADE range;
    UPGRADE priceToBuild;
};

// Neither tower_soldier nor soldier has a row. The first passes through the loop in UpgradeSystem
// unchanged and still gets the two upgrades for all towers; the second returns before the loop.
constexpr std::array<KindUpgrades, 7> kKindUpgrades = {{
    {TOWER::tower_magic, UPGRADE::TowerMagic_MoreDamage, UPGRADE::TowerMagic_MoreRange,
     UPGRADE::TowerMagic_ReducePriceToBuild},
    {TOWER::tower_archer, UPGRADE::TowerArcher_MoreDamage, UPGRADE::TowerArcher_MoreRange,
     UPGRADE::TowerArcher_ReducePriceToBuild},
    {TOWER::tower_cannonner, UPGRADE::TowerCannonner_MoreDamage, UPGRADE::TowerCannonner_MoreRange,
     UPGRADE::TowerCannonner_ReducePriceToBuild},
    {TOWER::tower_gunmen, UPGRADE::TowerGunmen_MoreDamage, UPGRADE::TowerGunmen_MoreRange,
     UPGRADE::TowerGunmen_ReducePriceToBuild},
    {TOWER::tower_poison, UPGRADE::TowerPoison_MoreDamage, UPGRADE::TowerPoison_MoreRange,
     UPGRADE::TowerPoison_ReducePriceToBuild},
    {TOWER::tower_rocket_laucher, UPGRADE::TowerRocketLaucher_MoreDamage,
     UPGRADE::TowerRocketLaucher_MoreRange, UPGRADE::TowerRocketLaucher_ReducePriceToBuild},
    {TOWER::tower_thunder, UPGRADE::TowerThunder_MoreDamage, UPGRADE::TowerThunder_MoreRange,
     UPGRADE::TowerThunder_ReducePriceToBuild},
}};

// The upgrade's record when it is bought.
const UpgradeData* Active(const UpgradeLookup& upgrades, UPGRADE upgrade) {
    const UpgradeData* record = upgrades(upgrade);
    return record != nullptr && record->isActived ? record : nullptr;
}

// value + trunc(value × up), the gain of a "more" upgrade on a whole number.
std::int32_t Increased(std::int32_t value, float up) {
    // Only the gain is cut to a whole number: 10 with a factor of 0.25 gains 2.5, cut to 2, and
    // gives 12. A gain below 1 is lost entirely.
    return value + static_cast<std::int32_t>(static_cast<float>(value) * up);
}

// trunc((1 − down) × price).
std::int32_t Reduced(std::int32_t price, float down) {
    // Here the result itself is cut, so fractions favour the buyer: 70 with a factor of 0.25 is
    // 52.5 and becomes 52.
    return static_cast<std::int32_t>((1.0f - down) * static_cast<float>(price));
}

}  // namespace

TOWER MyTowerData::KindOfId(const std::string& id) {
    for (const auto& [word, kind] : kKindWords) {
        if (id.find(word) != std::string::npos) {
            return kind;
        }
    }
    // Reached only when none of the words occurs in the id. An id that contains "soldier" and no
    // earlier word gives the different kind TOWER::soldier.
    return TOWER::tower_soldier;
}

void MyTowerData::Init(const UpgradeLookup& upgrades) {
    eTower = KindOfId(strID);
    UpgradeSystem(upgrades);
}

void MyTowerData::UpgradeSystem(const UpgradeLookup& upgrades) {
    if (eTower == TOWER::soldier) {
        // The soldiers' rows take the hit-point upgrade only.
        if (const UpgradeData* moreHp = Active(upgrades, UPGRADE::Reinforcement_MoreHp)) {
            iHP = Increased(iHP, moreHp->GetFatorUp());
            // The maximum follows the raised hit points, so the record starts at full health.
            iMaxHp = iHP;
        }
        return;
    }
    for (const KindUpgrades& kind : kKindUpgrades) {
        if (kind.tower != eTower) {
            continue;
        }
        if (const UpgradeData* damage = Active(upgrades, kind.damage)) {
            iDamage = Increased(iDamage, damage->GetFatorUp());
        }
        if (const UpgradeData* range = Active(upgrades, kind.range)) {
            fRange = fRange + fRange * range->GetFatorUp();
        }
        if (const UpgradeData* price = Active(upgrades, kind.priceToBuild)) {
            iPriceToBuy = Reduced(iPriceToBuy, price->GetFactorDown());
        }
    }
    // After the kind's own reduction, so the two compound.
    if (const UpgradeData* price =
            Active(upgrades, UPGRADE::Other_ReducePriceTowerToBuildForAllTower)) {
        // Works on the price already reduced and cut: with 0.25 for both upgrades, 70 becomes 52
        // and then 39, where one cut of 0.5 would give 35.
        iPriceToBuy = Reduced(iPriceToBuy, price->GetFactorDown());
    }
    if (const UpgradeData* speed = Active(upgrades, UPGRADE::Other_MoreAttackSpeedForAllTower)) {
        // The value is the time between attacks, so a smaller one means faster fire: 2 seconds
        // with a factor of 0.25 become 1.5.
        fAttackSpeed = fAttackSpeed * (1.0f - speed->GetFactorDown());
    }
}

}  // namespace game
