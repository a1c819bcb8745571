#pragma once

#include <array>
#include <cstdint>

#include "game/config/TowerKindTable.h"

namespace sim {

// The tower table as the reference players reckon with it: for each kind and
// level, the effective damage per second on a stream of enemies (the estimates of
// docs/balance.md), the reach and the prices. The table stays fixed during a
// battle, so it is read once, after the battle's damage factor is applied; looking
// each figure up by its row name at every decision was most of a battle's time.
class TowerFigures {
public:
    using TOWER = game::TheEnumManager::TOWER;
    using TOWER_LEVEL = game::TheEnumManager::TOWER_LEVEL;

    TowerFigures();

    float EffectiveDps(TOWER kind, TOWER_LEVEL level) const { return At(kind, level).dps; }
    float Range(TOWER kind, TOWER_LEVEL level) const { return At(kind, level).range; }
    bool HitsAir(TOWER kind) const { return At(kind, TOWER_LEVEL::level_1).hitsAir; }
    std::int32_t BuildPrice(TOWER kind) const { return At(kind, TOWER_LEVEL::level_1).buildPrice; }
    // The build price and every upgrade up to the last level.
    std::int32_t PriceToTheTop(TOWER kind) const;

private:
    static constexpr std::size_t kLevels = 4;
    struct Figure {
        float dps = 0.0f;
        float range = 0.0f;
        bool hitsAir = false;
        std::int32_t buildPrice = 0;
        std::int32_t upgradePrice = 0;
    };
    const Figure& At(TOWER kind, TOWER_LEVEL level) const;

    std::array<std::array<Figure, kLevels>, game::tower_kinds::kRows.size()> figures_{};
};

}  // namespace sim
