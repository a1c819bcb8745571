#include <iostream>
#include <string>
#include <vector>

#include "tools/Command.h"
#include "tools/Commands.h"

namespace {

void PrintUsage(const std::vector<tools::Command>& commands) {
    std::cout << "usage: velmora-tools <command> [arguments]\n\ncommands:\n";
    for (const tools::Command& c : commands) {
        std::cout << "  " << c.usage << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<tools::Command> commands = tools::AllCommands();
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "help" || args[0] == "--help") {
        PrintUsage(commands);
        return args.empty() ? 2 : 0;
    }
    for (const tools::Command& c : commands) {
        if (c.name == args[0]) {
            return c.run({args.begin() + 1, args.end()});
        }
    }
    std::cerr << "velmora-tools: unknown command '" << args[0] << "'\n";
    PrintUsage(commands);
    return 2;
}
