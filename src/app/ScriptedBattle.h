#pragma once

#include "LaunchArguments.h"

namespace engine {
class Platform;
class SdlPlatform;
}  // namespace engine

namespace app {

// `--record FILE`: the player's battle, written down as an input script when it
// ends (or the game quits first); the game then goes on as usual.
int RecordBattle(const LaunchArguments& arguments, engine::Platform& platform,
                 engine::SdlPlatform* window);

// `--replay FILE`: the script's battle played back in a fresh data folder; prints
// how it ended. Exit status 1 for a script that cannot be read.
int ReplayBattle(const LaunchArguments& arguments, engine::Platform& platform);

}  // namespace app
