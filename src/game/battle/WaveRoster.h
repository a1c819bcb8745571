#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/EnemyKinds.h"

namespace game {

class TheLevel;

// Who the configured wave sends, kind by kind: read from the level controller by the
// rule it spawns by (each road slot its kind's groups, the last wave a boss per slot),
// so that what the player is shown before a wave is what comes.
struct WaveRoster {
    using ENEMY = TheEnumManager::ENEMY;

    struct Entry {
        ENEMY kind = ENEMY::enemy_bad;
        std::int32_t count = 0;
        bool boss = false;

        bool operator==(const Entry&) const = default;
    };

    // Each kind once, in the order it first comes: the slots in order, then the boss.
    std::vector<Entry> entries;

    // Empty when no wave is configured (before the first, after the last).
    static WaveRoster OfTheConfiguredWave(const TheLevel& level);

    std::int32_t Total() const;

private:
    void Add(ENEMY kind, std::int32_t count, bool boss);
};

}  // namespace game
