#include "tools/Commands.h"

#include "tools/SaveCommand.h"

namespace tools {

std::vector<Command> AllCommands() {
    return {
        SaveCommand(),
    };
}

}  // namespace tools
