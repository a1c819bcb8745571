/*
 * Builds the list of enemy kinds and counts for the level's current wave: one Add for each road
 * slot, then one for the boss if there is one. Add merges repeats, so a kind stays a single entry.
 */
#include "game/battle/WaveRoster.h"

#include <algorithm>

#include "game/battle/TheLevel.h"

namespace game {

WaveRoster WaveRoster::OfTheConfiguredWave(const TheLevel& level) {
    WaveRoster roster;
    const std::int32_t wave = level.iCurrentWave;
    if (wave < 1 || wave > level.iMAX_WAVE_CONFIG || level.LIST_CONFIG_ENEMY_FOR_LEVEL.empty()) {
        return roster;
    }
    const auto slots = static_cast<std::int32_t>(level.LIST_ROAD_OF_THIS_WAVE.size());
    for (std::int32_t slot = 0; slot < slots; ++slot) {
        roster.Add(level.KindOfSlot(slot), level.EnemiesPerSlot(), false);
    }
    if (const std::optional<ENEMY> boss = level.BossOfThisWave()) {
        // One boss for each slot: with 4 slots the count is 4.
        roster.Add(*boss, slots, true);
    }
    return roster;
}

std::int32_t WaveRoster::Total() const {
    std::int32_t total = 0;
    for (const Entry& entry : entries) {
        total += entry.count;
    }
    return total;
}

void WaveRoster::Add(ENEMY kind, std::int32_t count, bool boss) {
    const auto same = std::find_if(entries.begin(), entries.end(),
                                   [kind](const Entry& entry) { return entry.kind == kind; });
    if (same != entries.end()) {
        // The entry keeps the boss flag it was first added with.
        same->count += count;
    } else {
        entries.push_back({kind, count, boss});
    }
}

}  // namespace game
