#include "game/config/MyTowerData.h"
#include "game/foundation/SaturatingMath.h"

#include "game/config/TowerKindTable.h"

namespace game {

namespace {

using TOWER = TheEnumManager::TOWER;
using UPGRADE = TheEnumManager::UPGRADE;

// The upgrade's record when it is bought.
const UpgradeData* Active(const UpgradeLookup& upgrades, UPGRADE upgrade) {
    const UpgradeData* record = upgrades(upgrade);
    return record != nullptr && record->isActived ? record : nullptr;
}

// value + trunc(value × up), the gain of a "more" upgrade on a whole number.
std::int32_t Increased(std::int32_t value, float up) {
    return saturating::Add(value, saturating::Truncated(static_cast<float>(value) * up));
}

// trunc((1 − down) × price).
std::int32_t Reduced(std::int32_t price, float down) {
    return saturating::Truncated((1.0f - down) * static_cast<float>(price));
}

}  // namespace

// The first kind word (in TOWER order) that the id contains decides.
TOWER MyTowerData::KindOfId(const std::string& id) {
    for (const TowerKind& kind : tower_kinds::kRows) {
        if (!kind.tableWord.empty() && id.find(kind.tableWord) != std::string::npos) {
            return kind.eTower;
        }
    }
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
            iMaxHp = iHP;
        }
        return;
    }
    const TowerKind* kind = TowerKindOf(eTower);
    if (kind != nullptr && kind->upgrades) {
        const TowerKindUpgrades& own = *kind->upgrades;
        if (const UpgradeData* damage = Active(upgrades, own.damage)) {
            iDamage = Increased(iDamage, damage->GetFatorUp());
        }
        if (const UpgradeData* range = Active(upgrades, own.range)) {
            fRange = fRange + fRange * range->GetFatorUp();
        }
        if (const UpgradeData* price = Active(upgrades, own.priceToBuild)) {
            iPriceToBuy = Reduced(iPriceToBuy, price->GetFactorDown());
        }
    }
    // After the kind's own reduction, so the two compound.
    if (const UpgradeData* price =
            Active(upgrades, UPGRADE::Other_ReducePriceTowerToBuildForAllTower)) {
        iPriceToBuy = Reduced(iPriceToBuy, price->GetFactorDown());
    }
    if (const UpgradeData* speed = Active(upgrades, UPGRADE::Other_MoreAttackSpeedForAllTower)) {
        fAttackSpeed = fAttackSpeed * (1.0f - speed->GetFactorDown());
    }
}

std::string MyTowerData::UnlockText() const {
    if (iLevelToUnlock <= 0) {
        return "Unlocked from the start";
    }
    return "Unlocks after you win level " + std::to_string(iLevelToUnlock);
}

}  // namespace game
