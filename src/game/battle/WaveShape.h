#pragma once

#include <cstdint>

namespace game {

// How big wave w (from 1) is: the number of road slots, each sending kGroups groups.
// Waves grow in steps: 1-5, 6-10, 11-20, then every later wave alike.
struct WaveShape {
    static constexpr std::int32_t kGroups = 4;
    // From wave 21 on.
    static constexpr std::int32_t kMostRoadSlots = 4;

    std::int32_t iRoadSlots = 1;
    std::int32_t iEnemiesPerGroup = 5;

    static WaveShape ForWave(std::int32_t wave);

    std::int32_t EnemiesPerSlot() const { return kGroups * iEnemiesPerGroup; }
    std::int32_t EnemiesPerWave() const { return iRoadSlots * EnemiesPerSlot(); }
};

}  // namespace game
