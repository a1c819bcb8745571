/*
 * Repeats the game within one process by replacing the harness over an unchanged folder path.
 */
#include "support/RestartableGame.h"

#include <unistd.h>

#include <system_error>

namespace testing_support {

RestartableGame::RestartableGame(const std::string& name)
    : dataFolder_(std::filesystem::temp_directory_path() /
                  ("velmora-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dataFolder_);
    std::filesystem::create_directories(dataFolder_);
}

RestartableGame::~RestartableGame() {
    Quit();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

void RestartableGame::Start() {
    // The old harness must end before the next is built: its destructor clears the process-wide
    // settings that the new constructor makes.
    Quit();
    harness_ = std::make_unique<Harness>(dataFolder_);
    harness_->LoadScene("Menu");
    harness_->Frames(1);
}

void RestartableGame::Quit() {
    harness_.reset();
}

}  // namespace testing_support
