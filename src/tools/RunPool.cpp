/*
 * Plays battles in forked child processes and hands successful results to callbacks in the parent.
 * Submit only queues; RunAll starts children up to the job limit, waits for one to end, reads the
 * JSON line it left in the scratch folder and calls its callback, which may queue more. Callbacks
 * run one at a time in the parent, so the state they share needs no lock.
 */
#include "tools/RunPool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>

namespace tools {

namespace {

constexpr int kBarWidth = 40;

}  // namespace

// Zero jobs becomes one, since RunAll would otherwise start nothing. The bar is drawn only when
// standard error is a terminal.
RunPool::RunPool(unsigned jobs, std::filesystem::path scratch)
    : jobs_(jobs == 0 ? 1 : jobs), scratch_(std::move(scratch)), progressBar_(isatty(2) != 0) {
    std::filesystem::create_directories(scratch_);
}

void RunPool::Submit(const sim::RunSetup& setup, Done done) {
    queue_.push_back({setup, std::move(done)});
    ++submitted_;
}

void RunPool::StartNext() {
    Pending next = std::move(queue_.front());
    queue_.pop_front();
    const std::filesystem::path result = scratch_ / ("run-" + std::to_string(nextId_++) + ".json");
    // Text still buffered here would be copied into the child by fork and could be printed twice.
    std::cout.flush();
    std::cerr.flush();
    const pid_t child = fork();
    if (child == 0) {
        // The game's log of the run goes beside its script, not onto the terminal.
        if (!next.setup.scriptFile.empty()) {
            const std::string log =
                std::filesystem::path(next.setup.scriptFile).replace_extension(".log").string();
            if (std::freopen(log.c_str(), "w", stderr) == nullptr) {
                std::fclose(stderr);
            }
        }
        int status = 1;
        try {
            const sim::RunResult run = sim::PlayBattle(next.setup);
            std::ofstream out(result);
            out << run.ToJson() << '\n';
            status = out ? 0 : 1;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "simulate: level %d: %s\n", next.setup.level, error.what());
        }
        std::fflush(nullptr);
        // _exit skips the destructors of objects copied from the parent, so their buffered file
        // output is not written a second time. It does not flush stdio either, hence the fflush
        // before it.
        _exit(status);
    }
    if (child < 0) {
        std::cerr << "simulate: cannot start a process for a run\n";
        ++finished_;
        return;
    }
    resultFiles_[child] = result;
    running_.emplace(child, std::move(next));
}

bool RunPool::RunAll() {
    bool allSucceeded = true;
    while (!queue_.empty() || !running_.empty()) {
        while (!queue_.empty() && running_.size() < jobs_) {
            StartNext();
        }
        int status = 0;
        const pid_t child = wait(&status);
        // wait fails when there is no child left to wait for.
        if (child < 0) {
            break;
        }
        const auto found = running_.find(child);
        if (found == running_.end()) {
            continue;
        }
        // Moved out of the table before the callback runs, which frees the job slot and lets the
        // callback submit more runs.
        Pending done = std::move(found->second);
        running_.erase(found);
        const std::filesystem::path file = resultFiles_[child];
        resultFiles_.erase(child);
        ++finished_;
        std::ifstream in(file);
        std::string line;
        std::optional<sim::RunResult> run;
        // A child killed by a signal fails WIFEXITED; one that caught an exception exits with 1.
        // Either way run stays empty and the callback is not called.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::getline(in, line)) {
            run = sim::RunResult::FromJson(line);
        }
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        if (!run) {
            std::cerr << "\nsimulate: the run of level " << done.setup.level << " ("
                      << done.setup.strategy << ", seed " << done.setup.seed << ") failed\n";
            allSucceeded = false;
            continue;
        }
        // Called before the bar is drawn, so the total already counts runs the callback has just
        // submitted.
        done.done(*run, line);
        ShowProgress();
    }
    if (progressBar_) {
        std::cerr << '\n';
    }
    return allSucceeded;
}

void RunPool::ShowProgress() const {
    if (!progressBar_) {
        return;
    }
    // With 3 of 8 runs finished the share is 0.375, which fills 15 of the 40 places.
    const double share = submitted_ == 0 ? 1.0 : static_cast<double>(finished_) / submitted_;
    const int filled = static_cast<int>(share * kBarWidth);
    std::cerr << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
              << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << finished_
              << "/" << submitted_ << " runs" << std::flush;
}

}  // namespace tools
