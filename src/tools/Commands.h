#pragma once

#include <vector>

#include "tools/Command.h"

namespace tools {

// Every subcommand, in the order `--help` lists them. A new command is one
// function in its own file and one line in Commands.cpp.
std::vector<Command> AllCommands();

}  // namespace tools
