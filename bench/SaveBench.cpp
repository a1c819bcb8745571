/*
 * Measures PlayerDataFile::Save and PlayerDataFile::Load on the same filled-in record. Each
 * benchmark builds it with FullRecord and owns a SaveFolder, whose directory lasts as long as the
 * benchmark function. The save benchmark writes to one path on every iteration, while the load
 * benchmark writes the file once before timing starts and then only reads it. A failing call
 * inside either loop marks the run as an error and ends it.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/config/PlayerDataFile.h"
#include "game/config/ThePlayerData.h"
#include "game/config/UpgradeKinds.h"

namespace {

namespace fs = std::filesystem;
using game::ThePlayerData;

// A player late in the game: 60 levels won in every difficulty, every upgrade bought,
// every tower kind open, two dozen achievements.
ThePlayerData FullRecord() {
    ThePlayerData record;
    for (int32_t level = 0; level < 60; ++level) {
        for (auto difficuft : {ThePlayerData::DIFFICUFT::Normal, ThePlayerData::DIFFICUFT::Hard,
                               ThePlayerData::DIFFICUFT::Nightmate}) {
            // The stars cycle through 1, 2 and 3 as the level rises: level 0 gets 1, level 4 gets
            // 1 + 1 = 2, level 59 gets 1 + 2 = 3.
            record.SetStar(level, 1 + level % 3, difficuft);
        }
    }
    // The index is cast straight to the enum, so this loop and the next rely on enumerators that
    // run without gaps from 0 to EnumCount - 1.
    for (int32_t upgrade = 0; upgrade < game::EnumCount<game::TheEnumManager::UPGRADE>();
         ++upgrade) {
        record.SetActiveOfUpgradeSystem(
            std::string(game::NameOf(static_cast<game::TheEnumManager::UPGRADE>(upgrade))), true);
    }
    for (int32_t kind = 0; kind < game::EnumCount<ThePlayerData::TOWER>(); ++kind) {
        record.SetUnlockTower(static_cast<ThePlayerData::TOWER>(kind), true);
    }
    for (int achievement = 0; achievement < 24; ++achievement) {
        record.SetActiveOfArchivement("achievement_" + std::to_string(achievement), true);
    }
    record.iPlayerGem = 12345;
    record.iPlayerScore = 987654;
    return record;
}

class SaveFolder {
public:
    SaveFolder()
        : folder_(fs::temp_directory_path() / ("velmora-save-bench-" + std::to_string(getpid()))) {
        fs::create_directories(folder_);
    }
    ~SaveFolder() {
        // Removal errors are dropped, as a destructor must not throw.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path file() const { return folder_ / "PlayerData.xml"; }

private:
    fs::path folder_;
};

// One save as the game makes it: XML, cipher, Base64, then the atomic write (temporary
// file, flush to disk, rename).
void BM_SaveFullRecord(benchmark::State& state) {
    const SaveFolder folder;
    const ThePlayerData record = FullRecord();
    for (auto _ : state) {
        if (!game::PlayerDataFile::Save(record, folder.file())) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    // Read while the SaveFolder is still alive, because its destructor deletes the file.
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(folder.file()));
}
BENCHMARK(BM_SaveFullRecord)->Unit(benchmark::kMicrosecond);

// Reading it back, as start-up does.
void BM_LoadFullRecord(benchmark::State& state) {
    const SaveFolder folder;
    game::PlayerDataFile::Save(FullRecord(), folder.file());
    for (auto _ : state) {
        const game::PlayerDataFile::LoadResult loaded = game::PlayerDataFile::Load(folder.file());
        if (loaded.status != game::PlayerDataFile::Status::Loaded) {
            state.SkipWithError("the record did not load");
            break;
        }
        // Makes a loaded field count as used, so the compiler cannot drop the work behind it as a
        // dead result.
        benchmark::DoNotOptimize(loaded.record.iPlayerGem);
    }
}
BENCHMARK(BM_LoadFullRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
