/*
 * Keeps an upgrade's bought flag in step with the player record, keyed by strId, and derives its
 * price and star colour from three price fields.
 */
#include "game/config/UpgradeData.h"

#include "game/config/ThePlayerData.h"

namespace game {

void UpgradeData::Init(const ThePlayerData& player) {
    isActived = player.GetActiveOfUpgradeSystem(strId);
}

void UpgradeData::Active(bool _active, ThePlayerData& player) {
    isActived = _active;
    player.SetActiveOfUpgradeSystem(strId, _active);
}

std::int32_t UpgradeData::GetPriceStar() const {
    if (iPrice_star_yellow != 0) {
        return iPrice_star_yellow;
    }
    if (iPrice_star_blue != 0) {
        return iPrice_star_blue;
    }
    return iPrice_star_white;
}

UpgradeData::STAR UpgradeData::GetStarKind() const {
    // Tests the prices in the same order as GetPriceStar; otherwise the colour would not belong to
    // the price returned there.
    if (iPrice_star_yellow != 0) {
        return STAR::yellow;
    }
    if (iPrice_star_blue != 0) {
        return STAR::blue;
    }
    return STAR::white;
}

}  // namespace game
