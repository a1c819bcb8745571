#include <benchmark/benchmark.h>

#include <vector>

#include "engine/assembly/EngineAssembly.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/battle/Enemy.h"
#include "game/battle/TheObjPoolingManager.h"

namespace {

using ENEMY_KIND = game::TheEnumManager::ENEMY_KIND;

// A tower's question: the nearest enemy within its range (3 units, a mid-level
// tower), asked from placements all over the field, over a live list of N enemies
// spread over the field, a fifth of them flying. As in a battle, the enemies are
// root objects.
void BM_FindNearestEnemy(benchmark::State& state, ENEMY_KIND filter) {
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(engine::AssembleEngine(platform));
    engine::Random::InitState(7);
    auto& pools = engine::GameObject::Create("Pools").AddComponent<game::TheObjPoolingManager>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& enemy = engine::GameObject::Create("Enemy").AddComponent<game::Enemy>();
        const float x = engine::Random::Range(-8.5f, 8.5f);
        const float y = engine::Random::Range(-4.5f, 4.5f);
        enemy.transform().SetPosition({x, y, y});
        enemy.m_enemyData.bIsAirForece = i % 5 == 0;
        enemy.m_enemyData.bIsInfantry = !enemy.m_enemyData.bIsAirForece;
        pools.AddToEnemylistGameplay(enemy);
    }
    std::vector<engine::Vector2> towers;
    for (int i = 0; i < 64; ++i) {
        towers.push_back({engine::Random::Range(-7.0f, 7.0f), engine::Random::Range(-4.0f, 4.0f)});
    }

    std::size_t next = 0;
    int found = 0;
    for (auto _ : state) {
        const game::Enemy* nearest = pools.FindNearestEnemy(towers[next], 3.0f, filter);
        benchmark::DoNotOptimize(nearest);
        found += nearest != nullptr ? 1 : 0;
        next = (next + 1) % towers.size();
    }
    state.counters["found_share"] =
        static_cast<double>(found) / static_cast<double>(state.iterations());
    state.counters["enemies_per_s"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_FindNearestEnemy, All, ENEMY_KIND::All)->Arg(100)->Arg(1000);
BENCHMARK_CAPTURE(BM_FindNearestEnemy, Infantry, ENEMY_KIND::Infantry)->Arg(100)->Arg(1000);

}  // namespace
