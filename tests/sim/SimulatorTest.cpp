// The battle simulator as the balance work relies on it: a seed fixes the battle,
// a recorded battle plays back to the same end, and the reference players span
// the range from losing everything to winning the first level.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "sim/BattleRun.h"
#include "sim/BattleSession.h"
#include "sim/InputScript.h"
#include "sim/Replay.h"

namespace {

sim::RunSetup FirstLevel(const std::string& strategy, std::uint32_t seed = 1) {
    sim::RunSetup setup;
    setup.level = 1;
    setup.strategy = strategy;
    setup.seed = seed;
    return setup;
}

TEST(SimulatorTest, TheSameSeedPlaysTheSameBattle) {
    const sim::RunResult first = sim::PlayBattle(FirstLevel("greedy", 7));
    const sim::RunResult second = sim::PlayBattle(FirstLevel("greedy", 7));
    EXPECT_EQ(first.outcome, second.outcome);
    ASSERT_EQ(first.coinsByWave.size(), second.coinsByWave.size());
    for (std::size_t w = 0; w < first.coinsByWave.size(); ++w) {
        EXPECT_EQ(first.coinsByWave[w].earned, second.coinsByWave[w].earned) << "wave " << w + 1;
        EXPECT_EQ(first.coinsByWave[w].spent, second.coinsByWave[w].spent) << "wave " << w + 1;
    }
    EXPECT_EQ(first.gameSeconds, second.gameSeconds);
}

TEST(SimulatorTest, NoTowersLosesTheFirstLevelAndThePlannerWinsIt) {
    const sim::RunResult none = sim::PlayBattle(FirstLevel("none"));
    EXPECT_EQ(none.outcome.result, "defeat");
    EXPECT_EQ(none.outcome.hearts, 0);
    EXPECT_FALSE(none.brokeThrough.empty()) << "the enemies that took the hearts are named";

    // The guardian skill's soldiers are towers to the game, but no table row is theirs:
    // a player that took them for its own towers looked them up at every decision.
    std::vector<std::string> errors;
    engine::Debug::SetCapture([&](engine::LogLevel level, const std::string& message) {
        if (level == engine::LogLevel::Error) {
            errors.push_back(message);
        }
    });
    const sim::RunResult planner = sim::PlayBattle(FirstLevel("planner"));
    engine::Debug::SetCapture(nullptr);
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
    EXPECT_EQ(planner.outcome.result, "victory");
    EXPECT_EQ(planner.outcome.wave, planner.outcome.waves);
    EXPECT_FALSE(planner.outcome.towers.empty());
    EXPECT_GT(planner.TotalSpent(), 0);
}

// Level 6 sends waves of gliders, which cannons cannot hit. The white set makes the
// cannon cheaper, stronger and longer-reaching; a planner rating each coin alone
// filled the map with cannons and lost Hard to the gliders, where it won without
// upgrades.
TEST(SimulatorTest, ThePlannerWithTheWhiteSetStillWinsALevelOfFliersOnHard) {
    sim::RunSetup setup;
    setup.level = 6;
    setup.difficulty = game::TheEnumManager::DIFFICUFT::Hard;
    setup.strategy = "planner";
    setup.upgrades = sim::UpgradeSet::White;
    const sim::RunResult run = sim::PlayBattle(setup);
    EXPECT_EQ(run.outcome.result, "victory") << run.outcome.Summary();
}

TEST(SimulatorTest, ARecordedWinReplaysToTheSameEnd) {
    const sim::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "win.input";
    sim::RunSetup setup = FirstLevel("planner", 3);
    setup.scriptFile = file;
    const sim::RunResult recorded = sim::PlayBattle(setup);
    ASSERT_TRUE(recorded.outcome.won());

    std::string error;
    const std::optional<sim::InputScript> script = sim::InputScript::Load(file, error);
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(sim::ChangedTables(*script).empty());
    EXPECT_FALSE(script->events.empty());
    engine::HeadlessPlatform screen;
    const sim::BattleOutcome replayed = sim::Replay(*script, screen);
    EXPECT_EQ(replayed, recorded.outcome) << replayed.Summary() << "\n"
                                          << recorded.outcome.Summary();
}

TEST(SimulatorTest, TheJsonLineOfARunReadsBack) {
    sim::RunResult run;
    run.setup = FirstLevel("greedy", 4);
    run.setup.difficulty = game::TheEnumManager::DIFFICUFT::Hard;
    run.setup.towerDamage = 0.5f;
    run.outcome.result = "victory";
    run.outcome.hearts = 17;
    run.outcome.startingHearts = 20;
    run.outcome.stars = 3;
    run.coinsByWave = {{100, 70, 30}, {205, 210, 25}};
    run.brokeThrough = {{"enemy_bad", 3}};
    const std::optional<sim::RunResult> back = sim::RunResult::FromJson(run.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->setup.difficulty, run.setup.difficulty);
    EXPECT_EQ(back->setup.seed, 4u);
    EXPECT_FLOAT_EQ(back->setup.towerDamage, 0.5f);
    EXPECT_EQ(back->outcome.hearts, 17);
    EXPECT_EQ(back->outcome.startingHearts, 20);
    ASSERT_EQ(back->coinsByWave.size(), 2u);
    EXPECT_EQ(back->coinsByWave[1].spent, 210);
    EXPECT_FALSE(sim::RunResult::FromJson("not a run"));
}

}  // namespace
