#pragma once

#include <optional>
#include "engine/core/World.h"

namespace game {

// What the command line asked of this run, for the scenes it concerns. The
// executable sets it before the first scene loads; tests and tools leave it empty.
struct LaunchOptions {
    // `velmora --level N`: the battle opens level N (1-based, its template is
    // known to exist), and opens it again on a replay, until a level is chosen on
    // the map.
    // Kept in the running world's state, so a new world starts afresh.
    struct Shared {
        std::optional<int> level;
    };
    static std::optional<int>& level() { return engine::State<Shared>().level; }
};

}  // namespace game
