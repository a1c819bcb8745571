/*
 * Turns the tower data into a fixed grid of figures, one cell for each buildable kind and level,
 * which the constructor fills and the getters then only index. A cell whose record is missing
 * keeps its zeros, and so does the whole grid when there is no data manager.
 */
#include "sim/TowerFigures.h"

#include "game/config/TheDataManager.h"

namespace sim {

namespace {

using TOWER = TowerFigures::TOWER;
using TOWER_LEVEL = TowerFigures::TOWER_LEVEL;

float EffectiveDpsOf(const game::MyTowerData& record, TOWER kind, TOWER_LEVEL level) {
    // The speed is a divisor below, so a zero or negative one is rated as no damage at all.
    if (record.fAttackSpeed <= 0.0f) {
        return 0.0f;
    }
    const bool triple = (kind == TOWER::tower_archer || kind == TOWER::tower_rocket_laucher) &&
                        (level == TOWER_LEVEL::level_3 || level == TOWER_LEVEL::level_4);
    float area = 1.0f;
    switch (kind) {
        case TOWER::tower_cannonner:
        case TOWER::tower_rocket_laucher:
            area = 2.0f;  // two enemies per blast
            break;
        case TOWER::tower_thunder:
            area = 1.4f;  // the splash on one neighbour
            break;
        case TOWER::tower_poison:
            area = 3.0f;  // the pond's poisonings on a stream
            break;
        default:
            break;
    }
    // The attack speed acts as the time between shots: a level 3 archer with damage 10 and speed
    // 0.5 gives 10 * 3 * 1 / 0.5 = 60.
    return static_cast<float>(record.iDamage) * (triple ? 3.0f : 1.0f) * area / record.fAttackSpeed;
}

}  // namespace

TowerFigures::TowerFigures() {
    const game::TheDataManager* data = game::TheDataManager::Instance();
    if (data == nullptr) {
        return;
    }
    for (const TOWER kind : game::kBuildableTowers) {
        for (std::size_t level = 0; level < kLevels; ++level) {
            const auto tier = static_cast<TOWER_LEVEL>(level);
            const auto record = data->GetTowerData(kind, tier);
            if (record == nullptr) {
                continue;
            }
            figures_[static_cast<std::size_t>(kind)][level] = {
                EffectiveDpsOf(*record, kind, tier), record->fRange, record->bCanKillAirForce,
                record->iPriceToBuy, record->iPriceToUpgrade};
        }
    }
}

std::int32_t TowerFigures::PriceToTheTop(TOWER kind) const {
    const auto& levels = figures_[static_cast<std::size_t>(kind)];
    std::int32_t price = levels[0].buildPrice;
    // Stops before the last level, which has nothing above it to buy: a build at 100 with upgrades
    // of 50, 80 and 120 gives 350.
    for (std::size_t level = 0; level + 1 < kLevels; ++level) {
        price += levels[level].upgradePrice;
    }
    return price;
}

const TowerFigures::Figure& TowerFigures::At(TOWER kind, TOWER_LEVEL level) const {
    return figures_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(level)];
}

}  // namespace sim
