#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/ui/NoteID.h"
#include "game/ui/PopupID.h"

namespace app {

// A command line that cannot be run; the message says what is wrong.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What `velmora` was asked to do. Options may come in any order; a repeated
// option keeps its last value.
struct LaunchArguments {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool stats = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> scene;
    std::optional<int> level;
    // The battle of this level staged for a screenshot (BattleShowcase).
    std::optional<int> showcase;
    // The showcase battle then ends in victory, for a picture of the victory popup.
    bool showcaseVictory = false;
    // Runs the build in testing mode: every battle opens this level.
    std::optional<int> testingLevel;
    std::optional<std::filesystem::path> screenshot;
    // Game time (unscaled seconds) before the screenshot is taken.
    double screenshotAfter = 1.0;
    std::optional<int> frames;
    // Opened over the first scene a second after it loads, for a picture of it.
    std::optional<game::PopupID> popup;
    // The notice shown the same way.
    std::optional<game::NoteID> notice;
    // A rewarded house advertisement shown the same way, once the provider is ready.
    bool houseAd = false;
    // The battle of --level (or the next level to win) is written down as an input
    // script at this path when it ends or the game quits.
    std::optional<std::filesystem::path> record;
    // An input script played back instead of the player's input.
    std::optional<std::filesystem::path> replay;
};

// Throws UsageError for an unknown option, a missing or malformed value, or
// options that cannot go together. With --help or --version the other options are
// read but not checked against each other.
LaunchArguments ParseLaunchArguments(std::span<const std::string_view> arguments);

std::string UsageText();

}  // namespace app
