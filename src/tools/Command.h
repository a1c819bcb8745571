#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tools {

// One velmora-tools subcommand. `run` gets the arguments after the subcommand's
// name and returns the process exit status; it prints its own errors.
struct Command {
    std::string name;
    std::string usage;  // one line, shown by `velmora-tools help`
    std::function<int(const std::vector<std::string>& args)> run;
};

}  // namespace tools
