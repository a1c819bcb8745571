#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "support/Harness.h"

namespace testing_support {

// The game started, quit and started again over one data folder of its own, as a
// player closes the game and comes back: nothing of a run stays in memory, the
// player record comes from the disk. The folder goes with the object.
class RestartableGame {
public:
    explicit RestartableGame(const std::string& name);
    ~RestartableGame();
    RestartableGame(const RestartableGame&) = delete;
    RestartableGame& operator=(const RestartableGame&) = delete;

    // Quits a running game, then starts it on the menu.
    void Start();
    Harness& harness() { return *harness_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

private:
    void Quit();

    std::filesystem::path dataFolder_;
    std::unique_ptr<Harness> harness_;
};

}  // namespace testing_support
