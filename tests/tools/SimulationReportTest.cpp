// The balance summary's verdicts on upgrades: from level 10 on, a difficulty that
// is won without upgrades, or lost with the set meant to win it, is named.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/SimulationReport.h"

namespace {

using DIFFICUFT = game::TheEnumManager::DIFFICUFT;
using sim::UpgradeSet;

tools::DifficultyMeasure Measure(int level, DIFFICUFT difficulty, UpgradeSet set, double factor) {
    return {level, difficulty, set, factor, true};
}

TEST(SimulationReportTest, HardFromLevelTenNeedsTheWhiteSetAndNoMore) {
    const tools::SimulationReport report(
        {}, {Measure(9, DIFFICUFT::Hard, UpgradeSet::None, 0.8),  // before 10: not judged
             Measure(9, DIFFICUFT::Hard, UpgradeSet::White, 0.7),
             Measure(10, DIFFICUFT::Hard, UpgradeSet::None, 1.2),
             Measure(10, DIFFICUFT::Hard, UpgradeSet::White, 0.9),
             Measure(11, DIFFICUFT::Hard, UpgradeSet::None, 0.95),
             Measure(11, DIFFICUFT::Hard, UpgradeSet::White, 0.8),
             Measure(12, DIFFICUFT::Hard, UpgradeSet::None, 1.4),
             Measure(12, DIFFICUFT::Hard, UpgradeSet::White, 1.1)});
    const std::string summary = report.Markdown("velmora-tools simulate");
    EXPECT_NE(summary.find("| Level | Hard | Hard, white |"), std::string::npos) << summary;
    EXPECT_NE(summary.find("| 12 | 1.40 | 1.10 |"), std::string::npos) << summary;
    EXPECT_NE(summary.find("FAILS: from level 10 on, Hard is lost without upgrades and won with "
                           "the white set — level 11 (0.95 without), level 12 (1.10 with white)\n"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("not measured: from level 10 on, Nightmate is lost without upgrades"),
              std::string::npos)
        << summary;
}

TEST(SimulationReportTest, TheCurveIsJudgedOnTheMeasureWithoutUpgrades) {
    // With the whole tree Nightmare is easier than Hard without upgrades, as it should be;
    // only the sets alike are compared.
    const tools::SimulationReport report({},
                                         {Measure(10, DIFFICUFT::Normal, UpgradeSet::None, 0.7),
                                          Measure(10, DIFFICUFT::Hard, UpgradeSet::None, 1.1),
                                          Measure(10, DIFFICUFT::Nightmate, UpgradeSet::None, 1.3),
                                          Measure(10, DIFFICUFT::Nightmate, UpgradeSet::All, 0.6)});
    const std::string summary = report.Markdown("velmora-tools simulate");
    EXPECT_NE(summary.find("holds: each difficulty's measure is above the one below it"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("holds: from level 10 on, Nightmate is lost without upgrades and won "
                           "with the whole tree"),
              std::string::npos)
        << summary;
}

}  // namespace
