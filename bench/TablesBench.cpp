/*
 * Times the four table readers of a single TheDataManager on a headless runtime. The component is
 * created once, and each iteration reads the tables into that same object again. After the loop
 * the row counts are reported, the data path override is cleared and its folder is deleted.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/assembly/EngineAssembly.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/config/TheDataManager.h"

namespace {

// The four shipped tables read as start-up reads them: files found through the
// resources, parsed, records initialised (upgrade flags, tower upgrade folding).
void BM_ReadShippedTables(benchmark::State& state) {
    const auto dataFolder = std::filesystem::temp_directory_path() / "velmora-bench";
    engine::Application::SetPersistentDataPathOverride(dataFolder);
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(engine::AssembleEngine(platform));
    auto& data = engine::GameObject::Create("TheDataManager").AddComponent<game::TheDataManager>();
    for (auto _ : state) {
        // The chain stops at the first reader that returns false, so after a failure the later
        // tables have not been read in that iteration.
        const bool read = data.ReadFileCSV_EnemyConfig() && data.ReadFileCSV_ShopConfig() &&
                          data.ReadFileCSV_UpgradeConfig() && data.ReadFileCSV_TowerConfig();
        if (!read) {
            state.SkipWithError("a shipped table is malformed");
            break;
        }
        benchmark::DoNotOptimize(data.TOWER_CONFIG.data());
    }
    state.counters["rows"] =
        static_cast<double>(data.ENEMY_CONFIG.size() + data.SHOP_CONFIG.size() +
                            data.UPGRADE_CONFIG.size() + data.TOWER_CONFIG.size());
    engine::Application::SetPersistentDataPathOverride({});
    std::error_code ignored;
    // The folder is not created in this function; remove_all treats a missing path as nothing to
    // delete, not as an error.
    std::filesystem::remove_all(dataFolder, ignored);
}
BENCHMARK(BM_ReadShippedTables)->Unit(benchmark::kMicrosecond);

}  // namespace
