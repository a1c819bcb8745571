#include "tools/Commands.h"

#include "tools/LevelsCommand.h"
#include "tools/SaveCommand.h"

namespace tools {

std::vector<Command> AllCommands() {
    return {
        SaveCommand(),
        LevelsCommand(),
    };
}

}  // namespace tools
