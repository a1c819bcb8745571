/*
 * Builds one command-line parser from the table of commands, lets it select at most one
 * subcommand, and runs the action that subcommand's define step returned. The action's result
 * becomes the exit status.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "game/config/TheEncryptionManager.h"
#include "tools/Command.h"
#include "tools/Commands.h"

int main(int argc, char** argv) {
    // A tool's messages are for the terminal that ran it, not the player's log.
    engine::Debug::LogToStderrOnly();
    CLI::App app("Velmora's authoring commands and offline checks.", "velmora-tools");
    // Comes before any option or subcommand is added, because CLI11 hands these defaults on at
    // creation; a repeated option then keeps its last value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // The minimum is 0 so that `--version` parses without a command.
    app.require_subcommand(0, 1);
    app.footer(
        "Each command has its own --help. Exit status: 0 done, 1 failed, 2 bad command line.");
    bool version = false;
    app.add_flag("--version", version, "print the version and exit");

    const std::vector<tools::Command> commands = tools::AllCommands();
    std::vector<std::pair<CLI::App*, tools::Action>> actions;
    for (const tools::Command& command : commands) {
        CLI::App* sub = app.add_subcommand(command.name, command.summary);
        actions.emplace_back(sub, command.define(*sub));
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const std::optional<int> status = tools::ParseCommandLine(app, args)) {
        return *status;
    }
    if (version) {
        std::cout << "velmora-tools " << engine::Application::version() << '\n';
        return 0;
    }
    // Runs after the version check, so `--version` still answers when there is a key problem.
    if (const std::optional<std::string> problem = game::TheEncryptionManager::KeyProblem()) {
        std::cerr << "velmora-tools: " << *problem << '\n';
        return 1;
    }
    for (const auto& [sub, action] : actions) {
        if (sub->parsed()) {
            return action();
        }
    }
    std::cerr << app.help();
    return tools::kUsageStatus;
}
