/*
 * Builds the tool's list of subcommands by calling one factory function for each; every call makes
 * a new list.
 */
#include "tools/Commands.h"

#include "tools/LevelMapCommand.h"
#include "tools/LevelsCommand.h"
#include "tools/PrefsCommand.h"
#include "tools/SaveCommand.h"
#include "tools/SimulateCommand.h"
#include "tools/SynthCommand.h"

namespace tools {

std::vector<Command> AllCommands() {
    return {
        SaveCommand(),  LevelsCommand(), LevelMapCommand(),
        SynthCommand(), PrefsCommand(),  SimulateCommand(),
    };
}

}  // namespace tools
