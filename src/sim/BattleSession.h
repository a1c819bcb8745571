#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/config/ThePlayerData.h"

namespace engine {
class Platform;
class Runtime;
}  // namespace engine

namespace sim {

// How a battle stood when it ended (or was stopped): what a replay must reproduce.
struct BattleOutcome {
    std::string result;  // "victory", "defeat" or "unfinished"
    std::int32_t hearts = 0;
    std::int32_t startingHearts = 0;
    std::int32_t stars = 0;  // 0 unless won
    std::int32_t coins = 0;
    std::int32_t wave = 0;  // the wave reached (1-based), the last one on a win
    std::int32_t waves = 0;
    // "<kind> <level> at (x, y)" of every standing tower, sorted.
    std::vector<std::string> towers;

    bool won() const { return result == "victory"; }
    bool operator==(const BattleOutcome&) const = default;
    // One line, for logs and for comparing a replay with its recording.
    std::string Summary() const;
};

// One battle booted the way the game boots, over a data folder that holds the
// given player record: the random source seeded, the game's scenes and templates
// registered, one frame for the tables and the record, then the battle of the
// level. Recording, replaying and simulating all start a battle through here, so
// the same seed, record and inputs give the same battle.
class BattleSession {
public:
    // tutorialDone: level 1's tutorial is marked as done (or as still to do) first.
    BattleSession(engine::Platform& platform, const std::filesystem::path& dataFolder,
                  const game::ThePlayerData& player, int level, std::uint32_t seed,
                  bool tutorialDone);
    ~BattleSession();
    BattleSession(const BattleSession&) = delete;
    BattleSession& operator=(const BattleSession&) = delete;

    engine::Runtime& runtime() { return *runtime_; }
    void Frames(int count);
    // The battle still runs: neither won nor lost, and still in the battle scene.
    bool Running() const;

    static BattleOutcome Outcome();
    // The record as the battle started with it, for an input script.
    const std::string& startingPlayerXml() const { return startingPlayerXml_; }

    // Writes the record where a session over the folder reads it.
    static bool WritePlayerRecord(const game::ThePlayerData& player,
                                  const std::filesystem::path& dataFolder);

private:
    std::unique_ptr<engine::Runtime> runtime_;
    std::string startingPlayerXml_;
};

// A fresh folder under the system's temporary folder (in memory where the system
// has one), removed with the object (a battle's or a test's data folder).
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace sim
