#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocationCounter.h"
#include "engine/assembly/EngineAssembly.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace {

constexpr int kTriggers = 30;
constexpr int kWarmUpFrames = 60;
constexpr int kFramesPerRun = 300;

// Walks its object round a circle, as an enemy walks its road.
class Walker : public engine::Component {
public:
    explicit Walker(float phase) : phase_(phase) {}

protected:
    void Update() override {
        phase_ += engine::Time::deltaTime() * 0.5f;
        transform().SetPosition({6.0f * std::cos(phase_), 4.0f * std::sin(phase_), 0.0f});
    }

private:
    float phase_;
};

// Counts the overlaps a trigger reports, as a poison pond hurts what stands in it.
class Pond : public engine::Component {
public:
    int touches = 0;

protected:
    void OnTriggerStay2D(engine::Collider2D&) override { ++touches; }
};

// The trigger overlap step as the field fills: 30 triggers (ponds, mines) among N
// walking colliders (enemies). Each iteration is one whole headless frame.
void BM_TriggersAmongWalkingColliders(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(engine::AssembleEngine(platform));
    const auto walkers = static_cast<int>(state.range(0));
    for (int i = 0; i < walkers; ++i) {
        engine::GameObject& walker = engine::GameObject::Create("walker");
        walker.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
        walker.AddComponent<Walker>(6.2832f * static_cast<float>(i) / static_cast<float>(walkers));
    }
    for (int i = 0; i < kTriggers; ++i) {
        const float angle = 6.2832f * static_cast<float>(i) / kTriggers;
        engine::GameObject& pond = engine::GameObject::Create("pond");
        pond.transform().SetPosition({6.0f * std::cos(angle), 4.0f * std::sin(angle), 0.0f});
        auto& collider = pond.AddComponent<engine::CircleCollider2D>();
        collider.SetRadius(0.8f);
        collider.SetTrigger(true);
        pond.AddComponent<Pond>();
    }
    engine::RunFrames(runtime, kWarmUpFrames);
    const std::uint64_t allocationsAtStart = bench::AllocationCount();
    for (auto _ : state) {
        runtime.RunFrame();
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - allocationsAtStart) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_TriggersAmongWalkingColliders)
    ->Arg(300)
    ->Arg(3000)
    ->Iterations(kFramesPerRun)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
