#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Process-wide application services.
class Application {
public:
    // The game's version, one number for the game, the tools and the package.
    static std::string_view version();

    // $XDG_DATA_HOME/velmora (or ~/.local/share/velmora), created on first use.
    static std::filesystem::path persistentDataPath();
    // Tests and tools point the data folder elsewhere; an empty path restores the default.
    static void SetPersistentDataPathOverride(std::filesystem::path path);
    // Where the log is written: the data folder when one was chosen (--data-dir, tests),
    // else $XDG_STATE_HOME/velmora (or ~/.local/state/velmora); created on first use.
    static std::filesystem::path logFolder();

    // Hands the link to xdg-open through posix_spawnp with an argument vector
    // (never a shell). Returns false and logs one line when no opener can run.
    static bool OpenURL(const std::string& url);

    // Asks the platform loop to stop after this frame; the game's quit path runs first.
    // exitStatus is what the process returns (non-zero: start-up failed).
    static void Quit(int exitStatus = 0);
    static bool quitRequested();
    static int exitStatus();
    // Also resets the exit status to 0.
    static void ClearQuitRequest();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Phones dim the screen; the desktop only records the wish.
    static bool keepScreenOn();
    static void SetKeepScreenOn(bool keepOn);
};

}  // namespace engine
