#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "sim/BattleRun.h"

namespace tools {

// Plays simulated battles side by side, each in a process of its own (the game's
// state is process-wide), at most `jobs` at a time. A finished run's callback may
// submit more runs, which is how a bisection goes on.
class RunPool {
public:
    using Done = std::function<void(const sim::RunResult&, const std::string& jsonLine)>;

    RunPool(unsigned jobs, std::filesystem::path scratch);

    void Submit(const sim::RunSetup& setup, Done done);
    // Until every run, submitted before or during, has finished. False when a run's
    // process failed (crashed or wrote no result); the others still run.
    bool RunAll();

    std::size_t finished() const { return finished_; }
    std::size_t submitted() const { return submitted_; }

private:
    struct Pending {
        sim::RunSetup setup;
        Done done;
    };
    void StartNext();
    void ShowProgress() const;

    unsigned jobs_;
    std::filesystem::path scratch_;
    std::deque<Pending> queue_;
    std::map<int, Pending> running_;  // by process id
    std::map<int, std::filesystem::path> resultFiles_;
    std::size_t submitted_ = 0;
    std::size_t finished_ = 0;
    std::size_t nextId_ = 0;
    bool progressBar_;
};

}  // namespace tools
