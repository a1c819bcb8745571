/*
 * Starts the program, picks one of its modes and turns the outcome into an exit status. The
 * command line is parsed and its level numbers checked before anything expensive is created, then
 * the encryption key, data folder and platform are settled in that order. Recording and replaying
 * leave from there with only the platform; the ordinary path builds a Runtime on it, boots the
 * game, registers the extra scenes, loads the first one and runs the loop. The Runtime lives in an
 * inner block so that it is destroyed before the platform it was built on. Usage errors end with
 * status 2, a failed key check or platform start with status 1.
 */
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BattleShowcase.h"
#include "BenchScene.h"
#include "GameLoop.h"
#include "LaunchArguments.h"
#include "PopupShowcase.h"
#include "ProcessUsage.h"
#include "ScriptedBattle.h"
#include "TestScene.h"
#include "engine/assembly/EngineAssembly.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "game/config/LaunchOptions.h"
#include "game/config/TheEncryptionManager.h"
#include "game/config/ThePlatformManager.h"
#include "game/scenes/GameBoot.h"

namespace {

constexpr int kCannotStart = 1;
constexpr int kBadCommandLine = 2;

// Returns the exit status as well as printing, so that main can report and leave in one statement.
// The message goes to stderr, apart from the help and version text on stdout.
int BadCommandLine(const std::string& message) {
    std::cerr << "velmora: " << message << "\nTry 'velmora --help'.\n";
    return kBadCommandLine;
}

// The scene the command line asks for: --scene, else the battle for --level,
// else the menu, else (before the game has scenes) the built-in test scene.
// Throws UsageError when it does not exist.
std::string FirstScene(const engine::Runtime& runtime, const app::LaunchArguments& arguments) {
    if (arguments.scene) {
        if (!runtime.HasScene(*arguments.scene)) {
            throw app::UsageError("there is no scene '" + *arguments.scene + "'");
        }
        return *arguments.scene;
    }
    // Either option is enough here: main has already copied a showcase's level into level, so the
    // battle finds its number in the same place for both.
    if (arguments.level || arguments.showcase) {
        if (!runtime.HasScene("Gameplay")) {
            throw app::UsageError("--level needs the battle scene, which this build lacks");
        }
        return "Gameplay";
    }
    return runtime.HasScene("Menu") ? "Menu" : app::kTestSceneName;
}

// Level 12 is looked up as "Levels/LEVEL_12" with the extension .json. A missing file becomes a
// UsageError, so callers must be inside a handler for it.
void CheckLevelExists(int level) {
    const std::string path = "Levels/LEVEL_" + std::to_string(level);
    if (!engine::Resources::FindFile(path, {".json"})) {
        throw app::UsageError("there is no level " + std::to_string(level) + " (" + path +
                              ".json)");
    }
}

// Where the slow frames are: how many fall in each band of a 60 Hz budget, and
// which frames (counted from the first) took longest.
void PrintSlowFrames(const engine::FrameStats& frames) {
    // Four edges make five bins, the last one open-ended, and the printf below indexes exactly
    // five. Changing the edges means changing the format string and the bin list too. A 10 ms
    // frame counts in the third bin, 8-16.7 ms.
    constexpr float kEdges[] = {4.0f, 8.0f, 16.7f, 33.3f};
    const std::vector<std::size_t> bins = frames.Histogram(kEdges);
    std::printf(
        "frame time histogram: <4 ms %zu, 4-8 ms %zu, 8-16.7 ms %zu, 16.7-33.3 ms %zu, "
        ">=33.3 ms %zu\n",
        bins[0], bins[1], bins[2], bins[3], bins[4]);
    std::printf("slowest frames:");
    for (const engine::FrameStats::Sample& sample : frames.Largest(8)) {
        std::printf(" #%zu %.1f ms", sample.frame, static_cast<double>(sample.value));
    }
    std::printf("\n");
}

// Must run while both the loop and the window still exist, since the figures are read by reference
// from them. The window is null in a headless run, which then prints no pixel line.
void PrintStats(const app::GameLoop& loop, const engine::SdlPlatform* window) {
    const engine::FrameStats& frames = loop.frameStats();
    std::printf("frame time over %zu frames: median %.2f ms, 99th percentile %.2f ms\n",
                frames.count(), static_cast<double>(frames.Median()),
                static_cast<double>(frames.Percentile(99.0f)));
    PrintSlowFrames(frames);
    const engine::FrameStats& cpu = loop.processCpuStats();
    std::printf("process CPU per frame (all threads): median %.2f ms, 99th percentile %.2f ms\n",
                static_cast<double>(cpu.Median()), static_cast<double>(cpu.Percentile(99.0f)));
    // The screen size is a divisor below, so a window without one is skipped. With a 1280×720
    // screen of 921,600 pixels, a median of 1,843,200 shaded pixels prints as 1.84 M and 2.00 x
    // the screen.
    if (window != nullptr && window->screenPixels() > 0.0) {
        const engine::FrameStats& pixels = window->pixelStats();
        std::printf(
            "pixels shaded per frame: median %.2f M (%.2f x the screen), 99th percentile "
            "%.2f M\n",
            static_cast<double>(pixels.Median()) * 1e-6,
            static_cast<double>(pixels.Median()) / window->screenPixels(),
            static_cast<double>(pixels.Percentile(99.0f)) * 1e-6);
    }
    const std::optional<std::size_t> resident = app::ProcessUsage::ResidentBytes();
    const std::optional<std::size_t> peak = app::ProcessUsage::PeakResidentBytes();
    // Both figures are optional; unless both could be read, the whole line is left out rather than
    // printed with a made-up zero.
    if (resident && peak) {
        constexpr double kMegabyte = 1024.0 * 1024.0;
        // The kernel updates the peak lazily; it is never below the figure now.
        std::printf("resident memory: %.1f MB at exit, %.1f MB at peak\n",
                    static_cast<double>(*resident) / kMegabyte,
                    static_cast<double>(std::max(*resident, *peak)) / kMegabyte);
    }
}

// On the SDL path, window is set to a non-owning pointer to the returned platform and is valid
// only as long as that platform. The headless path leaves it untouched, so the caller must start
// it as null.
std::unique_ptr<engine::Platform> MakePlatform(bool headless, engine::SdlPlatform*& window) {
    if (headless) {
        return std::make_unique<engine::HeadlessPlatform>();
    }
    auto sdl = std::make_unique<engine::SdlPlatform>();
    window = sdl.get();
    return sdl;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetLogFolder(&engine::Application::logFolder);
    app::LaunchArguments arguments;
    try {
        // The program name is skipped. The views point into argv, which outlives them.
        const std::vector<std::string_view> words(argv + 1, argv + argc);
        arguments = app::ParseLaunchArguments(words);
        if (arguments.help) {
            std::cout << app::UsageText();
            return 0;
        }
        if (arguments.version) {
            std::cout << "velmora " << engine::Application::version() << '\n';
            return 0;
        }
        // A showcase's level replaces any --level: with showcase 7 and level 3, the game gets
        // level 7. Doing this before the check below means the showcase's level is verified too.
        if (arguments.showcase) {
            arguments.level = arguments.showcase;
        }
        if (arguments.level) {
            CheckLevelExists(*arguments.level);
        }
        if (arguments.testingLevel) {
            CheckLevelExists(*arguments.testingLevel);
        }
    } catch (const app::UsageError& error) {
        return BadCommandLine(error.what());
    }
    // An empty optional means there is no problem. This stands before the mode is chosen, so
    // headless, recording and replaying runs are held to it as well.
    if (const std::optional<std::string> problem = game::TheEncryptionManager::KeyProblem()) {
        std::cerr << "velmora: " << *problem << '\n';
        return kCannotStart;
    }
    // The override comes before the log is reopened and before the platform exists, so whatever is
    // created later starts with the chosen folder in effect.
    if (arguments.dataDir) {
        engine::Application::SetPersistentDataPathOverride(*arguments.dataDir);
        engine::Debug::ReopenLogFile();
    }

    engine::SdlPlatform* window = nullptr;
    std::unique_ptr<engine::Platform> platform;
    try {
        platform = MakePlatform(arguments.headless, window);
    } catch (const std::runtime_error& error) {
        std::cerr << "velmora: " << error.what() << '\n';
        return kCannotStart;
    }
    // If both options are set, recording wins. Both modes return before the Runtime below is
    // built, so neither gets the boot or the scene registration done here.
    if (arguments.record) {
        return app::RecordBattle(arguments, *platform, window);
    }
    if (arguments.replay) {
        return app::ReplayBattle(arguments, *platform);
    }
    {
        engine::Runtime runtime(engine::AssembleEngine(*platform));
        // Set before the boot and the first scene load, so the level is in place for any code that
        // runs during them.
        game::LaunchOptions::level() = arguments.level;
        // Before the boot: every platform manager created from here on takes testing mode.
        if (arguments.testingLevel &&
            !game::ThePlatformManager::OverrideTestingLevel(*arguments.testingLevel)) {
            return BadCommandLine("--testing-level needs a level number from 1 to 999");
        }
        // All scenes have to be registered before FirstScene asks which ones exist. A mistyped
        // --scene is therefore found only now, with the platform already running, unlike a missing
        // level.
        game::BootGame();
        app::RegisterTestScene();
        app::RegisterBenchScene();
        std::string first;
        try {
            first = FirstScene(runtime, arguments);
        } catch (const app::UsageError& error) {
            return BadCommandLine(error.what());
        }
        runtime.LoadSceneNow(first);
        if (arguments.showcase) {
            engine::GameObject::Create("BattleShowcase")
                .AddComponent<app::BattleShowcase>(arguments.showcaseVictory);
        }
        // Any one of the three options is enough to create the object; it receives all three and
        // the unset ones are passed along as they are.
        if (arguments.popup || arguments.notice || arguments.houseAd) {
            engine::GameObject::Create("PopupShowcase")
                .AddComponent<app::PopupShowcase>(arguments.popup, arguments.notice,
                                                  arguments.houseAd);
        }
        app::GameLoop loop(runtime, window);
        loop.Run(arguments);
        if (arguments.stats) {
            PrintStats(loop, window);
        }
        // The runtime ends here, before the platform: every object gets its
        // OnDisable and OnDestroy, so whatever the game saves on the way out is saved.
    }
    // Read after the Runtime has gone, so a status set while objects are being destroyed still
    // counts.
    return engine::Application::exitStatus();
}
