#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sim/BattleRun.h"

namespace tools {

// The difficulty measure of a level in a difficulty: the smallest factor on tower
// damage at which the planner still wins, found by bisection between the bounds.
struct DifficultyMeasure {
    int level = 1;
    game::TheEnumManager::DIFFICUFT difficulty = game::TheEnumManager::DIFFICUFT::Normal;
    sim::UpgradeSet upgrades = sim::UpgradeSet::None;
    double factor = 1.0;
    bool wonAtAll = true;  // false: lost even at the highest factor tried
};

// What a set of runs says about the game: the Markdown summary (tables of wins,
// hearts, stars and unspent coins, the measure by difficulty and upgrade set, and
// the checks of the wanted curve) and two SVG plots (the measure by level, coins
// earned and spent by wave).
class SimulationReport {
public:
    SimulationReport(std::vector<sim::RunResult> runs, std::vector<DifficultyMeasure> measures);

    std::string Markdown(const std::string& commandLine) const;
    std::string MeasurePlot() const;
    std::string CoinsPlot() const;
    // Writes summary.md, difficulty.svg and coins.svg into the folder.
    bool WriteInto(const std::filesystem::path& folder, const std::string& commandLine) const;

private:
    // The upgrades of the runs: the curve checks and the plot are the measures with
    // these; the measures with other sets show what upgrades change.
    sim::UpgradeSet BaseSet() const;
    std::string RunsTable() const;
    std::string MeasureTable() const;
    std::string CurveChecks() const;

    std::vector<sim::RunResult> runs_;
    std::vector<DifficultyMeasure> measures_;
};

// Spearman's rank correlation of two equally long series (ties share their mean rank).
double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace tools
