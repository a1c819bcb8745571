/*
 * Records one battle as an input script, or plays such a script back and prints how it ended.
 * Recording puts a wrapper round the platform, runs a battle session on it, saves the collected
 * input and then hands the same runtime to the ordinary game loop. Both entry points return the
 * process's exit status, with 1 when the script cannot be loaded, replayed or written.
 */
#include "ScriptedBattle.h"

#include <algorithm>
#include <iostream>
#include <random>
#include <stdexcept>

#include "GameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "game/battle/LevelTemplates.h"
#include "game/config/PlayerDataFile.h"
#include "game/tutorial/TutorialGame.h"
#include "sim/BattleSession.h"
#include "sim/InputScript.h"
#include "sim/Replay.h"
#include "sim/ScriptPlatforms.h"

namespace app {

namespace {

constexpr int kCannotRun = 1;

bool WriteScript(const sim::InputScript& script, const std::filesystem::path& path) {
    std::string error;
    if (!script.Save(path, error)) {
        std::cerr << "velmora: " << error << '\n';
        return false;
    }
    std::cout << "velmora: recorded " << script.events.size() << " inputs over " << script.endFrame
              << " frames in " << path.string() << '\n';
    return true;
}

}  // namespace

int RecordBattle(const LaunchArguments& arguments, engine::Platform& platform,
                 engine::SdlPlatform* window) {
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    const game::ThePlayerData player = game::PlayerDataFile::Load(folder / "PlayerData.xml").record;
    // Without --level this takes the level after the player's current one, kept within the files
    // that exist: with 20 files, a current level of 20 gives 21, cut back to 20. The inner max
    // keeps the clamp's bounds in order when no files are found.
    const int level = arguments.level.value_or(std::clamp(
        player.GetCurrentLevelOfPlayer() + 1, 1, std::max(1, game::LevelTemplates::CountFiles())));
    sim::InputScript script;
    // The fresh seed is stored in the script and also given to the session, so the file names the
    // seed the battle ran with.
    script.seed = std::random_device()();
    script.level = level;
    script.tableFingerprints = sim::CurrentTableFingerprints(level);

    // Declared before the session that uses it, so it is destroyed after it.
    sim::RecordingPlatform recorder(platform);
    bool written = true;
    {
        script.tutorialDone = game::TutorialGame::IsComplete();
        sim::BattleSession session(recorder, folder, player, level, script.seed,
                                   script.tutorialDone);
        script.playerXml = session.startingPlayerXml();
        recorder.StartCounting();
        // Until the battle is over, or for --frames like any other run.
        while (session.Running() && (!arguments.frames || recorder.frame() < *arguments.frames)) {
            session.Frames(1);
        }
        // Copied and saved before the game loop goes on, so input given after the battle is not
        // part of the script.
        script.events = recorder.events();
        script.endFrame = recorder.frame();
        written = WriteScript(script, *arguments.record);
        // The runtime belongs to the session, so this loop has to finish inside the block.
        GameLoop loop(session.runtime(), window);
        loop.Run(arguments);
    }
    // A failed write outranks the game's own exit status, though the game still ran on after it.
    return written ? engine::Application::exitStatus() : kCannotRun;
}

int ReplayBattle(const LaunchArguments& arguments, engine::Platform& platform) {
    std::string error;
    const std::optional<sim::InputScript> script = sim::InputScript::Load(*arguments.replay, error);
    if (!script) {
        std::cerr << "velmora: " << error << '\n';
        return kCannotRun;
    }
    // Changed tables only bring a warning, and the replay goes ahead.
    for (const std::string& table : sim::ChangedTables(*script)) {
        std::cerr << "velmora: warning: " << table
                  << " has changed since the recording; the replay may end differently\n";
    }
    try {
        const sim::BattleOutcome outcome = sim::Replay(*script, platform);
        std::cout << "replay: " << outcome.Summary() << '\n';
    } catch (const std::runtime_error& failure) {
        std::cerr << "velmora: " << *arguments.replay << ": " << failure.what() << '\n';
        return kCannotRun;
    }
    return engine::Application::exitStatus();
}

}  // namespace app
