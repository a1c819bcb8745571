/*
 * Times RunFrame on a battle that StartLateWave has already brought to its full wave, so booting
 * and spawning stay outside the measured loop. Allocation and walker counts are taken before and
 * after the loop and reported as counters beside the time.
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchBattle.h"

#include "engine/assembly/EngineAssembly.h"
#include "engine/core/Runtime.h"

namespace {

constexpr int kFramesPerRun = 1000;

// One battle frame (headless: no drawing) while the 96 enemies of a late wave walk.
void BM_BattleFrameWithAFullLateWave(benchmark::State& state) {
    // Declared before the platform and the runtime, hence destroyed after them: the level folder
    // and the path overrides stay in place for the runtime's whole life.
    const bench::BenchLevelFolder folders(
        "battle-bench", bench::ZigzagLevel(R"("enemy_bad", "enemy_bandit_with_knife",
                                               "enemy_bandit_with_axe", "enemy_bone")"));
    bench::SilentPlatform platform;
    engine::Runtime runtime(engine::AssembleEngine(platform));
    if (!bench::StartLateWave(runtime)) {
        state.SkipWithError("the late wave did not reach 96 walking enemies");
        return;
    }
    const auto walkingAtStart = static_cast<double>(bench::WalkingEnemies().size());
    const std::uint64_t allocationsAtStart = bench::AllocationCount();
    for (auto _ : state) {
        runtime.RunFrame();
    }
    // An average over the run: 2500 allocations in 1000 iterations would show as 2.5.
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - allocationsAtStart) /
        static_cast<double>(state.iterations());
    state.counters["walking_at_start"] = walkingAtStart;
    state.counters["walking_at_end"] = static_cast<double>(bench::WalkingEnemies().size());
}
BENCHMARK(BM_BattleFrameWithAFullLateWave)
    ->Iterations(kFramesPerRun)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
