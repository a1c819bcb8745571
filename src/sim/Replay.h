#pragma once

#include <functional>

#include "sim/BattleSession.h"
#include "sim/InputScript.h"

namespace engine {
class Platform;
}

namespace sim {

// Plays an input script back on the platform (a window, or headless) from a fresh
// data folder holding the script's player record, until its end frame, or until
// keepGoing says no (a closed window). Returns how the battle stood then.
// Throws std::runtime_error when the script's record cannot be read.
BattleOutcome Replay(const InputScript& script, engine::Platform& shownOn,
                     const std::function<bool()>& keepGoing = {});

}  // namespace sim
