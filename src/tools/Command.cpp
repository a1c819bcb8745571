/*
 * Runs one subcommand from its words to an exit status: options are declared on a fresh parser,
 * the parse fills them, and the action runs only if the parse neither failed nor printed help.
 */
#include "tools/Command.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace tools {

namespace {

// The name a user typed to reach the parser: "velmora-tools levels check".
std::string FullName(const CLI::App& app) {
    const CLI::App* parent = app.get_parent();
    return parent == nullptr ? app.get_name() : FullName(*parent) + " " + app.get_name();
}

// Follows the parsed subcommands to the innermost one, so that an error names the command actually
// typed.
const CLI::App& Chosen(const CLI::App& app) {
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    return chosen.empty() ? app : Chosen(*chosen.front());
}

}  // namespace

std::optional<int> ParseCommandLine(CLI::App& app, const std::vector<std::string>& args) {
    // The parser takes the words last first.
    std::vector<std::string> words(args.rbegin(), args.rend());
    // CallForHelp is itself a ParseError, so it is caught first; otherwise --help would end with
    // status 2.
    try {
        app.parse(words);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        const std::string name = FullName(Chosen(app));
        std::cerr << name << ": " << error.what() << "\nTry '" << name << " --help'.\n";
        return kUsageStatus;
    }
    return std::nullopt;
}

int Command::run(const std::vector<std::string>& args) const {
    CLI::App app(summary, "velmora-tools " + name);
    // A repeated option keeps its last value. Set before define, because options copy these
    // defaults when added.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    const Action action = define(app);
    if (const std::optional<int> status = ParseCommandLine(app, args)) {
        return *status;
    }
    return action();
}

}  // namespace tools
