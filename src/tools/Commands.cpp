#include "tools/Commands.h"

namespace tools {

std::vector<Command> AllCommands() {
    return {};
}

}  // namespace tools
