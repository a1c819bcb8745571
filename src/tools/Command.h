#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace tools {

// What a parsed command line does; returns the process exit status.
using Action = std::function<int()>;

// One velmora-tools subcommand. `define` declares its options and subcommands on the
// parser and returns the action that reads them once they are parsed; the action prints
// its results to stdout and its errors to stderr.
struct Command {
    std::string name;
    std::string summary;  // one line, listed by `velmora-tools --help`
    std::function<Action(CLI::App& app)> define;

    // Parses the arguments after the command's name and runs the command.
    int run(const std::vector<std::string>& args) const;
};

// Status 2: the command line is refused (an unknown option, a missing argument).
constexpr int kUsageStatus = 2;

// Parses `args` with `app`. -h/--help prints the chosen (sub)command's usage to stdout
// and gives 0; a refused command line is reported on stderr and gives kUsageStatus.
// Nothing when the command should run.
std::optional<int> ParseCommandLine(CLI::App& app, const std::vector<std::string>& args);

}  // namespace tools
