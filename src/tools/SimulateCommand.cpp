/*
 * Plays a grid of battles, every chosen level by difficulty, strategy and seed, and can also
 * search for the tower damage factor at which the planner starts to win. Define binds the options
 * to a Typed, Read turns that into checked Options, and Simulate queues the runs in a RunPool.
 * Nothing plays until RunAll; its callbacks then gather results, and those of a Bisection queue
 * that search's next step. The collected runs and measures go to a SimulationReport at the end, so
 * the objects the callbacks refer to must live until RunAll returns.
 */
#include "tools/SimulateCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "game/battle/LevelTemplates.h"
#include "game/foundation/EnumNames.h"
#include "sim/Strategies.h"
#include "tools/RunPool.h"
#include "tools/SimulationReport.h"

namespace tools {

namespace {

using DIFFICUFT = game::TheEnumManager::DIFFICUFT;

// Bisection bounds of the measure, as powers of two of the damage factor.
constexpr double kLowestPower = -3.0;  // 1/8
constexpr double kHighestPower = 3.0;  // 8
// The bounds lie 6 powers apart; eight halvings leave 6 / 256, about 0.023 of a power, which is a
// factor of about 1.016.
constexpr int kBisectionSteps = 8;     // a step of under 2 % in the factor

// The settings after checking. The initial values are the defaults for options left out, except
// levels, which Read fills in from the number of shipped levels.
struct Options {
    std::vector<int> levels;
    std::vector<DIFFICUFT> difficulties{DIFFICUFT::Normal, DIFFICUFT::Hard, DIFFICUFT::Nightmate};
    std::vector<std::string> strategies = sim::Strategy::Names();
    int seeds = 5;
    sim::UpgradeSet upgrades = sim::UpgradeSet::None;
    bool measure = false;
    // The sets the measure is taken with; the first is --upgrades.
    std::vector<sim::UpgradeSet> measureUpgrades;
    int measureSeeds = 1;
    // hardware_concurrency may return 0 when the number of cores is unknown, so the default is at
    // least one.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    std::filesystem::path out = "simulation";
};

// Thrown while the options are read and caught in Simulate, which prints the message and returns
// kUsageStatus, so a bad option ends the command before anything is created on disk.
class BadOption : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Cuts at commas without trimming spaces. Empty text gives no parts, and "1,,3" gives an empty
// part in the middle, but a trailing comma as in "1," adds none.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        parts.push_back(part);
    }
    return parts;
}

// from_chars must consume the whole text, so "3x", " 3" and an empty string are refused, as are
// numbers too large for int. The option name is passed in only for the message.
int WholeNumber(const std::string& option, const std::string& text, int least) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least) {
        throw BadOption(option + " needs a whole number of " + std::to_string(least) +
                        " or more, not '" + text + "'");
    }
    return value;
}

// "1-40", "3" or "1,5,9-12", within the shipped levels.
std::vector<int> LevelList(const std::string& text, int shipped) {
    // Without a dash the part is a range of one level. "1,5,9-12" gives 1, 5, 9, 10, 11, 12, in
    // the order typed and with repeats kept. A backward range such as "5-3" is refused, and so is
    // "-3", whose first number is empty.
    std::vector<int> levels;
    for (const std::string& part : Split(text)) {
        const auto dash = part.find('-');
        const int first = WholeNumber("--levels", part.substr(0, dash), 1);
        const int last =
            dash == std::string::npos ? first : WholeNumber("--levels", part.substr(dash + 1), 1);
        if (last < first || last > shipped) {
            throw BadOption("--levels: '" + part + "' is not within the " +
                            std::to_string(shipped) + " shipped levels");
        }
        for (int level = first; level <= last; ++level) {
            levels.push_back(level);
        }
    }
    return levels;
}

// The lists as typed; Read checks them once the shipped levels can be counted.
struct Typed {
    std::string levels;
    std::string difficulties;
    std::string strategies;
    std::string upgrades = "none";
    std::string measureUpgrades;
    // Receives the options that CLI11 can store directly, such as the seeds, the jobs and the
    // output folder. Read starts from a copy of it and then fills in the lists.
    Options options;
};

std::vector<DIFFICUFT> DifficultyList(const std::string& text) {
    std::vector<DIFFICUFT> difficulties;
    for (const std::string& name : Split(text)) {
        // The game spells the third difficulty "Nightmate"; both are accepted.
        const auto parsed = game::TryParse<DIFFICUFT>(name == "Nightmare" ? "Nightmate" : name);
        if (!parsed) {
            throw BadOption("--difficulties: no difficulty '" + name +
                            "' (Normal, Hard, Nightmate)");
        }
        difficulties.push_back(*parsed);
    }
    return difficulties;
}

// Checks that each name is a known strategy but returns the names themselves, because a RunSetup
// carries its strategy as text.
std::vector<std::string> StrategyList(const std::string& text) {
    const std::vector<std::string> names = Split(text);
    for (const std::string& name : names) {
        if (!sim::Strategy::Named(name)) {
            throw BadOption("--strategies: no strategy '" + name + "' (none, greedy, planner)");
        }
    }
    return names;
}

// Serves both upgrade options. An unknown name or an empty list is refused, and for --upgrades so
// is more than one set, which lets Read take front() of the result.
std::vector<sim::UpgradeSet> UpgradeSetList(const std::string& option, const std::string& text) {
    std::vector<sim::UpgradeSet> sets;
    for (const std::string& name : Split(text)) {
        const auto set = sim::UpgradeSetNamed(name);
        if (!set) {
            throw BadOption(option + ": no set '" + name + "' (none, white, affordable, all)");
        }
        sets.push_back(*set);
    }
    if (sets.empty() || (option == "--upgrades" && sets.size() > 1)) {
        throw BadOption(option + ": '" + text + "' names no single set");
    }
    return sets;
}

// Throws BadOption on the first problem it meets. An empty text means the option was not given, so
// the default in Options stays, or for the levels the full shipped range is used.
Options Read(const Typed& typed) {
    Options options = typed.options;
    const int shipped = game::LevelTemplates::CountFiles();
    if (shipped == 0) {
        throw BadOption("no level found (Levels/LEVEL_1)");
    }
    options.levels =
        LevelList(typed.levels.empty() ? "1-" + std::to_string(shipped) : typed.levels, shipped);
    if (!typed.difficulties.empty()) {
        options.difficulties = DifficultyList(typed.difficulties);
    }
    if (!typed.strategies.empty()) {
        options.strategies = StrategyList(typed.strategies);
    }
    options.upgrades = UpgradeSetList("--upgrades", typed.upgrades).front();
    // The set of the ordinary runs comes first, and sets already in the list are skipped. With
    // --upgrades white and --measure-upgrades none,white,all the order becomes white, none, all,
    // so no set is measured twice.
    options.measureUpgrades = {options.upgrades};
    if (!typed.measureUpgrades.empty()) {
        for (const sim::UpgradeSet set :
             UpgradeSetList("--measure-upgrades", typed.measureUpgrades)) {
            if (std::find(options.measureUpgrades.begin(), options.measureUpgrades.end(), set) ==
                options.measureUpgrades.end()) {
                options.measureUpgrades.push_back(set);
            }
        }
    }
    return options;
}

// Encodes the fields in which this command's runs differ, leaving out the default upgrade set and
// a damage factor of 1. A factor of 2 to the power -1.5 prints as "-damage0.353553", fine enough
// to tell the bisection's steps apart. The ".input" ending is what RunPool replaces with ".log",
// so a dot within the factor does no harm.
std::string ScriptName(const sim::RunSetup& setup) {
    std::ostringstream name;
    name << "level" << setup.level << '-' << sim::DifficultyName(setup.difficulty) << '-'
         << setup.strategy << "-seed" << setup.seed;
    if (setup.upgrades != sim::UpgradeSet::None) {
        name << '-' << sim::NameOf(setup.upgrades);
    }
    if (setup.towerDamage != 1.0f) {
        name << "-damage" << setup.towerDamage;
    }
    return name.str() + ".input";
}

// One level and difficulty's bisection: each step plays the planner at the middle
// factor with every measure seed and moves the bound the majority result says.
class Bisection {
public:
    // Keeps references to the pool, the options and the measures, and its queued callbacks hold
    // this object's address, so all of them must stay in place until RunAll returns.
    Bisection(RunPool& pool, const Options& options, int level, DIFFICUFT difficulty,
              sim::UpgradeSet upgrades, std::vector<DifficultyMeasure>& measures,
              const std::filesystem::path& scripts)
        : pool_(pool),
          options_(options),
          level_(level),
          difficulty_(difficulty),
          upgrades_(upgrades),
          measures_(measures),
          scripts_(scripts) {}

    // Queues the runs of one step and returns before any is played. The callback of the step's
    // last run moves a bound and calls Step again from within RunAll. After the eighth step the
    // call records the measure and queues nothing, which ends the chain.
    void Step() {
        if (step_ == kBisectionSteps) {
            // high_ moves only when a majority wins, and then to a middle below the upper bound.
            // If it still equals 3, no factor tried was enough; the measure then carries a factor
            // of 8 with everWon false.
            const bool everWon = high_ < kHighestPower;
            measures_.push_back({level_, difficulty_, upgrades_, std::pow(2.0, high_), everWon});
            return;
        }
        // The first middle is 0, a factor of 1. After a win high_ becomes 0 and the next middle is
        // -1.5, a factor of about 0.354; after a loss low_ becomes 0 and the next is 1.5, about
        // 2.83.
        const double middle = (low_ + high_) / 2.0;
        wins_ = 0;
        left_ = options_.measureSeeds;
        for (int seed = 1; seed <= options_.measureSeeds; ++seed) {
            sim::RunSetup setup;
            setup.level = level_;
            setup.difficulty = difficulty_;
            setup.strategy = "planner";
            setup.seed = static_cast<std::uint32_t>(seed);
            setup.upgrades = upgrades_;
            setup.towerDamage = static_cast<float>(std::pow(2.0, middle));
            // Set last, because the name is built from the other fields, the damage factor
            // included.
            setup.scriptFile = scripts_ / ScriptName(setup);
            pool_.Submit(setup, [this, middle](const sim::RunResult& run, const std::string&) {
                wins_ += run.outcome.won() ? 1 : 0;
                // Runs may finish in any order, so the verdict waits for the last one. Two wins of
                // three give 4 > 3 and lower high_; one win of two gives 2 > 2, which is false, so
                // a tie counts as a loss and raises low_.
                if (--left_ == 0) {
                    (2 * wins_ > options_.measureSeeds ? high_ : low_) = middle;
                    ++step_;
                    Step();
                }
            });
        }
    }

private:
    RunPool& pool_;
    const Options& options_;
    int level_;
    DIFFICUFT difficulty_;
    sim::UpgradeSet upgrades_;
    std::vector<DifficultyMeasure>& measures_;
    std::filesystem::path scripts_;
    // low_ stays below high_ throughout, and each step halves the gap between them. The search
    // relies on more tower damage not making the planner win less.
    double low_ = kLowestPower;
    double high_ = kHighestPower;
    int step_ = 0;
    int wins_ = 0;
    int left_ = 0;
};

// Returns kUsageStatus for bad options, 1 when the output cannot be written or a run failed, and 0
// otherwise. A failed run does not stop the summary, which is written from the runs that
// succeeded.
int Simulate(const Typed& typed, const std::string& commandLine) {
    Options options;
    try {
        options = Read(typed);
    } catch (const BadOption& error) {
        std::cerr << "velmora-tools simulate: " << error.what()
                  << "\nTry 'velmora-tools simulate --help'.\n";
        return kUsageStatus;
    }
    const std::filesystem::path scripts = options.out / "scripts";
    std::error_code made;
    std::filesystem::create_directories(scripts, made);
    // Truncated, so results of an earlier command in the same folder are not mixed in. The folder
    // has to be created first, since opening a stream does not create one.
    std::ofstream jsonl(options.out / "runs.jsonl", std::ios::trunc);
    if (made || !jsonl) {
        std::cerr << "velmora-tools simulate: cannot write into " << options.out << '\n';
        return 1;
    }
    // The pool's scratch folder holds the children's result files and is removed again once RunAll
    // is done.
    RunPool pool(options.jobs, options.out / ".running");
    std::vector<sim::RunResult> runs;
    std::vector<DifficultyMeasure> measures;
    for (const int level : options.levels) {
        for (const DIFFICUFT difficulty : options.difficulties) {
            for (const std::string& strategy : options.strategies) {
                for (int seed = 1; seed <= options.seeds; ++seed) {
                    sim::RunSetup setup;
                    setup.level = level;
                    setup.difficulty = difficulty;
                    setup.strategy = strategy;
                    setup.seed = static_cast<std::uint32_t>(seed);
                    setup.upgrades = options.upgrades;
                    setup.scriptFile = scripts / ScriptName(setup);
                    // Called in the order in which runs finish, so with several jobs the lines of
                    // runs.jsonl need not follow the order of these loops. The captured objects
                    // are locals of Simulate that outlive RunAll.
                    pool.Submit(setup, [&](const sim::RunResult& run, const std::string& line) {
                        runs.push_back(run);
                        jsonl << line << '\n';
                    });
                }
            }
        }
    }
    // Held by pointer because queued callbacks keep each Bisection's address; storing the objects
    // directly would move them when the vector grows.
    std::vector<std::unique_ptr<Bisection>> bisections;
    if (options.measure) {
        for (const sim::UpgradeSet set : options.measureUpgrades) {
            for (const int level : options.levels) {
                for (const DIFFICUFT difficulty : options.difficulties) {
                    bisections.push_back(std::make_unique<Bisection>(
                        pool, options, level, difficulty, set, measures, scripts));
                    // Queues only the first step. With the default of one measure seed, a search
                    // adds its eight runs one after another, while different searches can play
                    // side by side.
                    bisections.back()->Step();
                }
            }
        }
    }
    const bool allRan = pool.RunAll();
    // The error code is passed only to keep remove_all from throwing; a folder left behind does
    // not change the exit status.
    std::filesystem::remove_all(options.out / ".running", made);
    const SimulationReport report(runs, measures);
    if (!report.WriteInto(options.out, commandLine)) {
        std::cerr << "velmora-tools simulate: cannot write the summary into " << options.out
                  << '\n';
        return 1;
    }
    std::cout << "simulate: " << pool.finished() << " runs; summary in "
              << (options.out / "summary.md").string() << '\n';
    return allRan ? 0 : 1;
}

// The command line as the summary records it: the options the run was given.
std::string CommandLine(const CLI::App& app) {
    // Options that were not given have no results and are left out, so defaults do not appear. The
    // order is that of Define, not of typing: "--measure --seeds 2" is recorded as "--seeds 2
    // --measure".
    std::string line = "velmora-tools simulate";
    for (const CLI::Option* option : app.get_options()) {
        for (const std::string& value : option->results()) {
            // A flag takes no value; CLI11 records it as "true" all the same.
            const bool flag = option->get_expected_max() == 0;
            line += ' ' + option->get_name() + (flag ? "" : ' ' + value);
        }
    }
    return line;
}

Action Define(CLI::App& app) {
    // CLI11 stores the parsed values in here after Define has returned, so the action shares
    // ownership of it.
    auto typed = std::make_shared<Typed>();
    app.add_option("--levels", typed->levels, "levels to play: 3, 1-40 or 1,5,9-12 (default: all)")
        ->type_name("LIST");
    app.add_option("--difficulties", typed->difficulties,
                   "Normal, Hard and/or Nightmate, by commas (default: all three)")
        ->type_name("LIST");
    app.add_option("--strategies", typed->strategies,
                   "none, greedy and/or planner, by commas (default: all three)")
        ->type_name("LIST");
    app.add_option("--seeds", typed->options.seeds,
                   "runs per level, difficulty and player (default: 5)")
        ->check(CLI::PositiveNumber)
        ->type_name("N");
    app.add_option("--upgrades", typed->upgrades,
                   "the upgrades bought before each battle: none, white, affordable or all")
        ->type_name("SET");
    app.add_flag("--measure", typed->options.measure,
                 "also bisect the tower damage factor at which the planner wins");
    app.add_option("--measure-upgrades", typed->measureUpgrades,
                   "also take the measure with these upgrade sets, by commas")
        ->type_name("LIST");
    // Must be positive: with no seeds a step would queue nothing, and no callback would ever carry
    // the bisection on.
    app.add_option("--measure-seeds", typed->options.measureSeeds, "runs per step of the measure")
        ->check(CLI::PositiveNumber)
        ->type_name("N");
    app.add_option("--jobs", typed->options.jobs, "battles at once (default: one per core)")
        ->check(CLI::PositiveNumber)
        ->type_name("N");
    app.add_option("--out", typed->options.out,
                   "write runs.jsonl, summary.md, the plots and the input scripts into DIR "
                   "(default: ./simulation)")
        ->type_name("DIR");
    // The command line is put together when the action runs, after parsing, since the options have
    // no results before that. app is held by reference and must still exist then.
    return [typed, &app] { return Simulate(*typed, CommandLine(app)); };
}

}  // namespace

Command SimulateCommand() {
    return {"simulate",
            "play headless battles with the reference players; writes its results into --out",
            Define};
}

}  // namespace tools
