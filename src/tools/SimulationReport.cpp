/*
 * Turns finished battle runs and difficulty measures into a Markdown summary and two SVG charts,
 * and judges them against numeric targets. The constructor sorts both lists once and later steps
 * rely on that order: RunsTable cuts the runs into adjacent groups, while CurveChecks and
 * MeasurePlot read the measures in rising level. WriteInto drives the rest, taking tables and
 * verdicts from Markdown and both charts from LineChart by way of the plot methods. No method
 * changes the lists after construction, so the tables can hold pointers to the measures instead of
 * copies.
 */
#include "tools/SimulationReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

namespace tools {

namespace {

using DIFFICUFT = game::TheEnumManager::DIFFICUFT;

// The wanted curve, in numbers.
constexpr double kPlannerWinShare = 0.8;  // 4 of 5 seeds
// Up to this level the greedy player is held to kPlannerWinShare as well. The verdict texts in
// CurveChecks spell out this limit, the win share, the unspent share, the correlation, the wall
// step and the band size, so a change to one of those constants needs a change to its text.
constexpr int kGreedyLastLevel = 10;
constexpr double kRankCorrelation = 0.9;
constexpr double kUnspentShare = 1.0 / 3.0;
constexpr double kWallStep = 1.5;  // a next level needing 50 % more damage is a wall
// The number of measured levels divided by this is the width of a band: 40 levels give bands of 5
// ranks.
constexpr int kBands = 8;
// From this level on, Hard and Nightmare are lost without upgrades.
constexpr int kFirstLevelNeedingUpgrades = 10;

// Series take these by position, and the fifth starts again at the first colour.
constexpr const char* kColours[] = {"#2f6b3a", "#b5651d", "#7a2e8c", "#1f4e79"};

// A column of the measure: a difficulty and the upgrades bought before the battle.
using Column = std::pair<DIFFICUFT, sim::UpgradeSet>;

// The None set is left out of the name, so a plain difficulty name in a heading means a battle
// without upgrades.
std::string ColumnName(const Column& column) {
    return sim::DifficultyName(column.first) +
           (column.second == sim::UpgradeSet::None ? "" : ", " + sim::NameOf(column.second));
}

using MeasuresByLevel = std::map<int, std::map<Column, const DifficultyMeasure*>>;

// A text longer than 31 characters would be cut by snprintf rather than run past the buffer.
std::string Fixed(double value, int decimals = 2) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// The levels from kFirstLevelNeedingUpgrades on where the difficulty is won without
// upgrades (a measure of at most 1) or lost with the set; nullopt when either
// column was not measured.
std::optional<std::vector<std::string>> WonWithoutOrLostWith(const MeasuresByLevel& bySet,
                                                             DIFFICUFT difficulty,
                                                             sim::UpgradeSet set) {
    // The optional stays empty until a level has both columns. An engaged but empty list therefore
    // means "measured, no faults", which the caller must tell apart from "not measured".
    std::optional<std::vector<std::string>> faults;
    for (const auto& [level, row] : bySet) {
        const auto without = row.find({difficulty, sim::UpgradeSet::None});
        const auto with = row.find({difficulty, set});
        if (level < kFirstLevelNeedingUpgrades || without == row.end() || with == row.end()) {
            continue;
        }
        if (!faults) {
            faults.emplace();
        }
        // A factor of at most 1 means the planner wins with the shipped tower damage or less. A
        // measure of 0.85 without upgrades is thus a fault, and so is 1.20 with the set. A level
        // that breaks both rules is listed once, for the win without upgrades.
        if (without->second->factor <= 1.0) {
            faults->push_back("level " + std::to_string(level) + " (" +
                              Fixed(without->second->factor) + " without)");
        } else if (with->second->factor > 1.0) {
            faults->push_back("level " + std::to_string(level) + " (" +
                              Fixed(with->second->factor) + " with " + sim::NameOf(set) + ")");
        }
    }
    return faults;
}

// The share is taken of all coins the player ever had, not just of those earned: starting with
// 200, earning 300 and ending with 100 gives 100 / 500 = 0.2. A run that never had coins counts as
// 0 instead of dividing by zero.
double UnspentShare(const sim::RunResult& run) {
    const double had = run.startingCoins + run.TotalEarned();
    return had > 0 ? run.outcome.coins / had : 0.0;
}

// Gives each value its 1-based rank in rising order, returned in the order of the input. It sorts
// indices rather than values so that each rank can be written back to its own place: {10, 20, 20,
// 5} becomes {2, 3.5, 3.5, 1}.
std::vector<double> Ranks(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](auto a, auto b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        // Extends j to the last of a run of equal values. Since the whole run shares one rank, the
        // order in which std::sort leaves equal values has no effect on the result.
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) {
            ++j;
        }
        // i and j count from 0, hence the added 1: two equal values at sorted places 2 and 3 both
        // get (2 + 3) / 2 + 1 = 3.5.
        const double mean = (static_cast<double>(i) + static_cast<double>(j)) / 2.0 + 1.0;
        for (std::size_t k = i; k <= j; ++k) {
            ranks[order[k]] = mean;
        }
        i = j + 1;
    }
    return ranks;
}

// A line chart with numbered axes; one series per entry.
struct Series {
    std::string name;
    std::vector<std::pair<double, double>> points;
};

// Draws the series on shared axes that start at x = 1 and y = 0. The points are joined in the
// order given, so callers must pass them in rising x. Title, labels and series names go into the
// SVG as they are, so they must not contain markup characters such as < or &.
std::string LineChart(const std::string& title, const std::string& xLabel,
                      const std::string& yLabel, const std::vector<Series>& series) {
    constexpr double kWidth = 760, kHeight = 380, kLeft = 70, kRight = 150, kTop = 40, kBottom = 50;
    double xMax = 1, yMax = 0;
    for (const Series& s : series) {
        for (const auto& [x, y] : s.points) {
            xMax = std::max(xMax, x);
            yMax = std::max(yMax, y);
        }
    }
    // A tenth of headroom keeps the highest point off the upper edge. When there is nothing above
    // zero the scale becomes 1, because py divides by it.
    yMax = yMax <= 0 ? 1 : yMax * 1.1;
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    // x = 1 falls on the left edge and xMax on the right one. The lower bound of 1 on the divisor
    // matters when all points lie at x = 1, where xMax - 1 is zero.
    auto px = [&](double x) { return kLeft + (x - 1) / std::max(1.0, xMax - 1) * plotW; };
    // SVG counts y downwards, so the value is subtracted from the bottom of the plot: y = 0 gives
    // 330 and y = yMax gives 40.
    auto py = [&](double y) { return kTop + plotH - y / yMax * plotH; };
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\""
        << kHeight << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#fbf7ee\"/>\n"
        << "<text x=\"" << kLeft << "\" y=\"24\" font-size=\"16\" fill=\"#222\">" << title
        << "</text>\n";
    // Six grid lines split the scale into fifths. Small scales need the two decimals, since with
    // yMax = 2.2 whole numbers would read 0, 0, 1, 1, 2, 2.
    for (int i = 0; i <= 5; ++i) {
        const double y = yMax * i / 5;
        svg << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + plotW << "\" y1=\"" << py(y)
            << "\" y2=\"" << py(y) << "\" stroke=\"#ddd\"/>\n"
            << "<text x=\"" << kLeft - 6 << "\" y=\"" << py(y) + 4
            << "\" text-anchor=\"end\" fill=\"#222\">" << Fixed(y, yMax < 10 ? 2 : 0)
            << "</text>\n";
    }
    const int xStep = xMax > 20 ? 5 : 1;
    // With a step of 5 the first step is only 4, so that the labels run 1, 5, 10, 15 rather than
    // 1, 6, 11.
    for (int x = 1; x <= static_cast<int>(xMax); x += (x == 1 && xStep > 1 ? xStep - 1 : xStep)) {
        svg << "<text x=\"" << px(x) << "\" y=\"" << kTop + plotH + 18
            << "\" text-anchor=\"middle\" fill=\"#222\">" << x << "</text>\n";
    }
    svg << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft << "\" y1=\"" << kTop << "\" y2=\""
        << kTop + plotH << "\" stroke=\"#222\"/>\n"
        << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + plotW << "\" y1=\"" << kTop + plotH
        << "\" y2=\"" << kTop + plotH << "\" stroke=\"#222\"/>\n"
        << "<text x=\"" << kLeft + plotW / 2 << "\" y=\"" << kHeight - 12
        << "\" text-anchor=\"middle\" fill=\"#222\">" << xLabel << "</text>\n"
        << "<text x=\"16\" y=\"" << kTop + plotH / 2 << "\" transform=\"rotate(-90 16 "
        << kTop + plotH / 2 << ")\" text-anchor=\"middle\" fill=\"#222\">" << yLabel << "</text>\n";
    for (std::size_t i = 0; i < series.size(); ++i) {
        const char* colour = kColours[i % std::size(kColours)];
        svg << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2\" points=\"";
        for (const auto& [x, y] : series[i].points) {
            svg << Fixed(px(x), 1) << ',' << Fixed(py(y), 1) << ' ';
        }
        svg << "\"/>\n";
        // The legend sits in the wide right margin, one row of 22 units per series.
        const double ly = kTop + 20 + 22 * static_cast<double>(i);
        svg << "<line x1=\"" << kLeft + plotW + 16 << "\" x2=\"" << kLeft + plotW + 40 << "\" y1=\""
            << ly << "\" y2=\"" << ly << "\" stroke=\"" << colour << "\" stroke-width=\"3\"/>\n"
            << "<text x=\"" << kLeft + plotW + 46 << "\" y=\"" << ly + 4 << "\" fill=\"#222\">"
            << series[i].name << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace

// Applies the ordinary correlation formula to the ranks, so only the order of the values counts,
// not their distances. For levels {1, 2, 3} and measures {0.5, 0.9, 0.7} the ranks are {1, 2, 3}
// and {1, 3, 2}, which gives 1 / sqrt(2 * 2) = 0.5. Unequal lengths, fewer than two values or a
// series of equal values give 0.
double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size() || a.size() < 2) {
        return 0.0;
    }
    const std::vector<double> ra = Ranks(a), rb = Ranks(b);
    const double n = static_cast<double>(a.size());
    const double meanA = std::accumulate(ra.begin(), ra.end(), 0.0) / n;
    const double meanB = std::accumulate(rb.begin(), rb.end(), 0.0) / n;
    double cov = 0, varA = 0, varB = 0;
    for (std::size_t i = 0; i < ra.size(); ++i) {
        cov += (ra[i] - meanA) * (rb[i] - meanB);
        varA += (ra[i] - meanA) * (ra[i] - meanA);
        varB += (rb[i] - meanB) * (rb[i] - meanB);
    }
    return varA > 0 && varB > 0 ? cov / std::sqrt(varA * varB) : 0.0;
}

SimulationReport::SimulationReport(std::vector<sim::RunResult> runs,
                                   std::vector<DifficultyMeasure> measures)
    : runs_(std::move(runs)), measures_(std::move(measures)) {
    // Level, difficulty and strategy come first in the key because RunsTable finds its groups by
    // comparing neighbours; with another order one group would be split over several rows.
    std::sort(runs_.begin(), runs_.end(), [](const auto& a, const auto& b) {
        return std::tie(a.setup.level, a.setup.difficulty, a.setup.strategy, a.setup.seed) <
               std::tie(b.setup.level, b.setup.difficulty, b.setup.strategy, b.setup.seed);
    });
    // Level comes last here, so that the measures of one difficulty and upgrade set follow each
    // other in rising level. CurveChecks compares each with the one before it, and MeasurePlot
    // draws its lines in this order.
    std::sort(measures_.begin(), measures_.end(), [](const auto& a, const auto& b) {
        return std::tie(a.difficulty, a.upgrades, a.level) <
               std::tie(b.difficulty, b.upgrades, b.level);
    });
}

// Reads the first run only, so the runs are expected to share one upgrade set; neither the sort
// nor the grouping looks at it. Without runs the first measure in sorted order decides.
sim::UpgradeSet SimulationReport::BaseSet() const {
    if (!runs_.empty()) {
        return runs_.front().setup.upgrades;
    }
    return measures_.empty() ? sim::UpgradeSet::None : measures_.front().upgrades;
}

// Writes one row per level, difficulty and strategy, summed over the seeds. Hearts and stars are
// means over won and lost battles alike, while the wave reached and the unspent share show the
// worst run of the group.
std::string SimulationReport::RunsTable() const {
    std::ostringstream out;
    out << "| Level | Difficulty | Strategy | Won | Hearts left (mean) | Stars (mean) | Waves "
           "reached (min) | Unspent (max share) | Broke through (most) |\n"
        << "|---|---|---|---|---|---|---|---|---|\n";
    for (std::size_t i = 0; i < runs_.size();) {
        std::size_t j = i;
        // The run at i matches itself, so each group [i, j) holds at least one run. That keeps the
        // means from dividing by zero and replaces the huge starting value of minWave.
        while (j < runs_.size() && runs_[j].setup.level == runs_[i].setup.level &&
               runs_[j].setup.difficulty == runs_[i].setup.difficulty &&
               runs_[j].setup.strategy == runs_[i].setup.strategy) {
            ++j;
        }
        int won = 0, minWave = 1 << 30;
        double hearts = 0, stars = 0, unspent = 0;
        std::map<std::string, int> through;
        for (std::size_t k = i; k < j; ++k) {
            const sim::RunResult& run = runs_[k];
            won += run.outcome.won() ? 1 : 0;
            hearts += run.outcome.hearts;
            stars += run.outcome.stars;
            minWave = std::min(minWave, run.outcome.wave);
            unspent = std::max(unspent, UnspentShare(run));
            for (const auto& [kind, count] : run.brokeThrough) {
                through[kind] += count;
            }
        }
        std::string most = "—";
        if (!through.empty()) {
            // On equal counts max_element keeps the first entry, which in this map is the kind
            // that sorts first by name.
            const auto top = std::max_element(through.begin(), through.end(),
                                              [](auto& a, auto& b) { return a.second < b.second; });
            most = top->first + " (" + std::to_string(top->second) + ")";
        }
        const double n = static_cast<double>(j - i);
        out << "| " << runs_[i].setup.level << " | "
            << sim::DifficultyName(runs_[i].setup.difficulty) << " | " << runs_[i].setup.strategy
            << " | " << won << "/" << (j - i) << " | " << Fixed(hearts / n, 1) << " | "
            << Fixed(stars / n, 1) << " | " << minWave << "/" << runs_[i].outcome.waves << " | "
            << Fixed(unspent, 2) << " | " << most << " |\n";
        i = j;
    }
    return out.str();
}

std::string SimulationReport::MeasureTable() const {
    if (measures_.empty()) {
        return "";
    }
    MeasuresByLevel byLevel;
    // Collects the columns found on any level, in order of difficulty and then upgrade set, so
    // that each row has the same cells even where a level lacks a measure.
    std::set<Column> columns;
    for (const DifficultyMeasure& m : measures_) {
        byLevel[m.level][{m.difficulty, m.upgrades}] = &m;
        columns.insert({m.difficulty, m.upgrades});
    }
    std::ostringstream out;
    out << "\n## Difficulty measure\n\nThe smallest factor on tower damage at which the planner "
           "still wins (higher is harder; 1 is the game as shipped).\n\n| Level |";
    for (const Column& column : columns) {
        out << ' ' << ColumnName(column) << " |";
    }
    out << "\n|---|";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        out << "---|";
    }
    out << '\n';
    for (const auto& [level, row] : byLevel) {
        out << "| " << level << " |";
        for (const Column& column : columns) {
            // A dash marks a combination that was not measured. Where even the highest factor
            // tried was lost, the factor is only a lower bound: 4 is then shown as "> 4.00".
            const auto found = row.find(column);
            out << ' '
                << (found == row.end()        ? std::string("—")
                    : found->second->wonAtAll ? Fixed(found->second->factor)
                                              : "> " + Fixed(found->second->factor))
                << " |";
        }
        out << '\n';
    }
    return out.str();
}

// Works in two passes: the runs are tallied and judged by wins and coins, then the measures are
// judged by their order and steps. Each rule collects its faults as texts and hands them to
// verdict, together with whether there was data for it.
std::string SimulationReport::CurveChecks() const {
    std::ostringstream out;
    out << "\n## The wanted curve\n\n";
    // Missing data takes precedence over an empty fault list, so a rule that was not tried does
    // not read as "holds". Up to 12 faults are written out: 15 faults give 12 texts and "and 3
    // more".
    auto verdict = [&](const std::string& rule, const std::vector<std::string>& faults,
                       bool measured) {
        out << "- "
            << (!measured        ? "not measured"
                : faults.empty() ? "holds"
                                 : "FAILS")
            << ": " << rule;
        for (std::size_t i = 0; i < faults.size() && i < 12; ++i) {
            out << (i == 0 ? " — " : ", ") << faults[i];
        }
        if (faults.size() > 12) {
            out << ", and " << faults.size() - 12 << " more";
        }
        out << '\n';
    };
    std::map<std::tuple<int, DIFFICUFT, std::string>, std::pair<int, int>> wins;
    bool sawNone = false, sawPlanner = false, sawGreedy = false;
    std::vector<std::string> unspent;
    for (const sim::RunResult& run : runs_) {
        // A new key starts at 0 wins of 0 battles, and the count rises at once, so the share
        // computed from the tally below never divides by zero.
        auto& [won, played] = wins[{run.setup.level, run.setup.difficulty, run.setup.strategy}];
        won += run.outcome.won() ? 1 : 0;
        ++played;
        sawNone |= run.setup.strategy == "none";
        sawPlanner |= run.setup.strategy == "planner" && run.setup.difficulty == DIFFICUFT::Normal;
        sawGreedy |= run.setup.strategy == "greedy" && run.setup.difficulty == DIFFICUFT::Normal;
        // Lost battles are left out, since the rule concerns the coins left at the end of a won
        // one.
        if (run.setup.strategy == "planner" && run.outcome.won() &&
            UnspentShare(run) > kUnspentShare) {
            unspent.push_back("level " + std::to_string(run.setup.level) + " " +
                              sim::DifficultyName(run.setup.difficulty) + " seed " +
                              std::to_string(run.setup.seed));
        }
    }
    std::vector<std::string> noneWins, plannerLosses, greedyLosses;
    for (const auto& [key, tally] : wins) {
        const auto& [level, difficulty, strategy] = key;
        const std::string where =
            "level " + std::to_string(level) +
            (difficulty == DIFFICUFT::Normal ? "" : " " + sim::DifficultyName(difficulty));
        const double share = static_cast<double>(tally.first) / tally.second;
        // One win on any seed is enough for a fault here, whereas the planner and greedy rules
        // allow a share of losses: 4 of 5 passes and 3 of 5 does not.
        if (strategy == "none" && tally.first > 0) {
            noneWins.push_back(where);
        }
        if (strategy == "planner" && difficulty == DIFFICUFT::Normal && share < kPlannerWinShare) {
            plannerLosses.push_back(where + " (" + std::to_string(tally.first) + "/" +
                                    std::to_string(tally.second) + ")");
        }
        if (strategy == "greedy" && difficulty == DIFFICUFT::Normal && level <= kGreedyLastLevel &&
            share < kPlannerWinShare) {
            greedyLosses.push_back(where + " (" + std::to_string(tally.first) + "/" +
                                   std::to_string(tally.second) + ")");
        }
    }
    verdict("`none` loses every level on every difficulty", noneWins, sawNone);
    verdict("`planner` wins every level on Normal in at least 4 of 5 seeds", plannerLosses,
            sawPlanner);
    verdict("`greedy` wins levels 1–10 on Normal", greedyLosses, sawGreedy);
    verdict("`planner` never ends a won battle with more than a third of its coins unspent",
            unspent, sawPlanner);

    const sim::UpgradeSet base = BaseSet();
    std::vector<double> levels, normal;
    std::map<int, std::map<DIFFICUFT, double>> byLevel;
    MeasuresByLevel bySet;
    for (const DifficultyMeasure& m : measures_) {
        bySet[m.level][{m.difficulty, m.upgrades}] = &m;
        // bySet above keeps all upgrade sets for the checks at the end. From here on only the base
        // set counts, as mixing sets would put several measures of one level into the series.
        if (m.upgrades != base) {
            continue;
        }
        byLevel[m.level][m.difficulty] = m.factor;
        if (m.difficulty == DIFFICUFT::Normal) {
            levels.push_back(m.level);
            normal.push_back(m.factor);
        }
    }
    // With fewer than two levels there is no order or step to judge, and RankCorrelation returns
    // 0, which must not be reported as a failure.
    const bool measured = normal.size() >= 2;
    const double rho = RankCorrelation(levels, normal);
    verdict("rank correlation of level and measure on Normal is at least 0.9 (it is " + Fixed(rho) +
                ")",
            measured && rho < kRankCorrelation ? std::vector<std::string>{"too low"}
                                               : std::vector<std::string>{},
            measured);
    std::vector<std::string> outOfLine, walls, order;
    if (measured) {
        const std::vector<double> rankOfMeasure = Ranks(normal);
        const double band = static_cast<double>(normal.size()) / kBands;
        for (std::size_t i = 0; i < normal.size(); ++i) {
            // levels is in rising order, so i + 1 is the place where the measure of this level
            // should rank. Ranks in neighbouring bands lie less than two widths apart, so a larger
            // gap means more than one band. With 40 levels the width is 5, and a level 12 that
            // ranks 23rd is reported.
            if (std::abs(rankOfMeasure[i] - static_cast<double>(i + 1)) > 2 * band) {
                outOfLine.push_back("level " + Fixed(levels[i], 0));
            }
            // Compares with the previous measured level, which need not be the level number just
            // below. A step from 0.80 to 1.25 is a wall, as 1.25 exceeds 1.5 * 0.80 = 1.20.
            if (i > 0 && normal[i] > kWallStep * normal[i - 1]) {
                walls.push_back("level " + Fixed(levels[i - 1], 0) + " to " + Fixed(levels[i], 0));
            }
        }
    }
    verdict("no level more than one band (an eighth of the levels) out of line", outOfLine,
            measured);
    verdict("no step from one level to the next needs more than 1.5 times the damage", walls,
            measured);
    bool measuredOrder = false;
    for (const auto& [level, row] : byLevel) {
        const auto normalIt = row.find(DIFFICUFT::Normal);
        const auto hardIt = row.find(DIFFICUFT::Hard);
        const auto nightmareIt = row.find(DIFFICUFT::Nightmate);
        if (hardIt != row.end() && normalIt != row.end()) {
            measuredOrder = true;
            // An equal measure is a fault too, since the harder difficulty must ask for strictly
            // more damage.
            if (hardIt->second <= normalIt->second) {
                order.push_back("level " + std::to_string(level) + " Hard");
            }
        }
        if (hardIt != row.end() && nightmareIt != row.end() &&
            nightmareIt->second <= hardIt->second) {
            order.push_back("level " + std::to_string(level) + " Nightmate");
        }
    }
    verdict("each difficulty's measure is above the one below it", order, measuredOrder);
    for (const auto& [difficulty, set, name] :
         {std::tuple{DIFFICUFT::Hard, sim::UpgradeSet::White, "the white set"},
          std::tuple{DIFFICUFT::Nightmate, sim::UpgradeSet::All, "the whole tree"}}) {
        // value_or only supplies a list to pass on; has_value is what tells verdict whether any
        // level had both columns.
        const auto faults = WonWithoutOrLostWith(bySet, difficulty, set);
        verdict("from level " + std::to_string(kFirstLevelNeedingUpgrades) + " on, " +
                    sim::DifficultyName(difficulty) + " is lost without upgrades and won with " +
                    name,
                faults.value_or(std::vector<std::string>{}), faults.has_value());
    }
    return out.str();
}

std::string SimulationReport::Markdown(const std::string& commandLine) const {
    std::ostringstream out;
    out << "# Simulated battles\n\nMade by `" << commandLine << "`.\n\n";
    // Both sums run over single battles, so battles played side by side add up to more clock time
    // than really passed. The game time is turned from seconds into hours.
    double wall = 0, game = 0;
    for (const sim::RunResult& run : runs_) {
        wall += run.wallSeconds;
        game += run.gameSeconds;
    }
    out << runs_.size() << " runs, " << Fixed(game / 3600.0, 1) << " hours of battle in "
        << Fixed(wall, 0) << " s on the clock, summed over the runs.\n\n## Runs\n\n"
        << RunsTable() << MeasureTable() << CurveChecks();
    return out.str();
}

std::string SimulationReport::MeasurePlot() const {
    // One line per difficulty, with the runs' upgrades (the table has the other sets).
    const sim::UpgradeSet base = BaseSet();
    // The map yields the lines in order of difficulty, which also settles their colours. A
    // difficulty without measures in the base set gets no line.
    std::map<DIFFICUFT, Series> byDifficulty;
    for (const DifficultyMeasure& m : measures_) {
        if (m.upgrades != base) {
            continue;
        }
        Series& s = byDifficulty[m.difficulty];
        s.name = sim::DifficultyName(m.difficulty);
        s.points.emplace_back(m.level, m.factor);
    }
    std::vector<Series> series;
    for (auto& [difficulty, s] : byDifficulty) {
        series.push_back(std::move(s));
    }
    return LineChart("Difficulty measure by level", "level",
                     "smallest tower damage factor that wins", series);
}

// Takes the mean for each wave over only those runs that have an entry for it, so a run with fewer
// waves does not pull down the later means. If two runs earn 100 and 140 in a wave, the point is
// 120; if only one has that wave, its own value stands.
std::string SimulationReport::CoinsPlot() const {
    std::map<int, std::pair<double, int>> earned, spent;
    for (const sim::RunResult& run : runs_) {
        if (run.setup.strategy != "planner" || run.setup.difficulty != DIFFICUFT::Normal) {
            continue;
        }
        for (std::size_t w = 0; w < run.coinsByWave.size(); ++w) {
            const int wave = static_cast<int>(w) + 1;
            earned[wave].first += run.coinsByWave[w].earned;
            ++earned[wave].second;
            spent[wave].first += run.coinsByWave[w].spent;
            ++spent[wave].second;
        }
    }
    Series e{"earned", {}}, s{"spent", {}};
    for (const auto& [wave, total] : earned) {
        e.points.emplace_back(wave, total.first / total.second);
    }
    for (const auto& [wave, total] : spent) {
        s.points.emplace_back(wave, total.first / total.second);
    }
    return LineChart("Coins by wave (planner, Normal, mean over runs)", "wave", "coins", {e, s});
}

// Builds all three texts before opening a file. The folder must exist already, because ofstream
// does not create folders. A file that cannot be opened makes the result false but does not stop
// the others.
bool SimulationReport::WriteInto(const std::filesystem::path& folder,
                                 const std::string& commandLine) const {
    const std::pair<const char*, std::string> files[] = {
        {"summary.md", Markdown(commandLine)},
        {"difficulty.svg", MeasurePlot()},
        {"coins.svg", CoinsPlot()},
    };
    bool written = true;
    for (const auto& [name, text] : files) {
        // Binary mode keeps line ends as a plain \n on Windows too.
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out << text;
        written = written && static_cast<bool>(out);
    }
    return written;
}

}  // namespace tools
