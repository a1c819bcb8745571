/*
 * Offers `prefs clear`, which wipes the game's stored preferences and refuses unless --yes is
 * given. PrefsCommand names the command and points to Define, which registers the options and
 * returns an action that runs Clear on whatever CLI11 parsed into them.
 */
#include "tools/PrefsCommand.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "game/scenes/MainCode_Menu.h"

namespace tools {

namespace {

struct ClearChoice {
    std::filesystem::path dataDir;
    bool yes = false;
};

// Deleting a player's settings cannot be undone, so it happens only when asked twice:
// by the command and by --yes.
int Clear(const ClearChoice& choice) {
    // An empty path means --data-dir was not given, so the default folder stays. The override is
    // set before the file path is asked for, so that later lookups can follow it.
    if (!choice.dataDir.empty()) {
        engine::Application::SetPersistentDataPathOverride(choice.dataDir);
    }
    const std::filesystem::path file = engine::PlayerPrefs::filePath();
    if (!choice.yes) {
        std::cerr << "velmora-tools prefs clear: this deletes every preference stored in "
                  << file.string() << "; add --yes to do it\n";
        return 1;
    }
    game::MainCode_Menu::DoSomething();
    std::cout << "cleared every preference in " << file.string() << '\n';
    return 0;
}

Action Define(CLI::App& app) {
    app.require_subcommand(1);
    // Shared because CLI11 writes into it after Define has returned and the action reads it later
    // still.
    auto choice = std::make_shared<ClearChoice>();
    CLI::App* clear =
        app.add_subcommand("clear",
                           "delete every stored preference (sound, music, tutorial...); writes the "
                           "preferences file, only with --yes");
    clear
        ->add_option("--data-dir", choice->dataDir,
                     "the data folder whose preferences go (default: $XDG_DATA_HOME/velmora)")
        ->type_name("DIR");
    clear->add_flag("--yes", choice->yes, "really delete them");
    return [=] { return Clear(*choice); };
}

}  // namespace

Command PrefsCommand() {
    return {"prefs", "manage the game's stored preferences", Define};
}

}  // namespace tools
