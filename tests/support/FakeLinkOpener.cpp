/*
 * Replaces the desktop's link opener with a shell script in a private folder and makes that folder
 * the whole PATH, until destruction puts the earlier PATH back. The script runs as another process
 * and shares just one file with the test, so reading the result means polling for that file and
 * then splitting it.
 */
#include "support/FakeLinkOpener.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/io/Files.h"

namespace testing_support {

namespace fs = std::filesystem;

FakeLinkOpener::FakeLinkOpener(const fs::path& folder, bool installed)
    : bin_(folder / "bin"), argvFile_(folder / "argv") {
    fs::remove_all(bin_);
    fs::remove(argvFile_);
    fs::create_directories(bin_);
    if (installed) {
        // The arguments, NUL-separated, after their count; moved into place when whole.
        const fs::path script = bin_ / "xdg-open";
        // The script inherits the narrowed PATH, so mv is named by its full path.
        engine::Files::WriteFileAtomic(script, "#!/bin/sh\nprintf '%s\\0' \"$#\" \"$@\" > '" +
                                                   argvFile_.string() + ".part' && /bin/mv '" +
                                                   argvFile_.string() + ".part' '" +
                                                   argvFile_.string() + "'\n");
        fs::permissions(script, fs::perms::owner_all);
    }
    if (const char* path = std::getenv("PATH")) {
        savedPath_ = path;
    }
    setenv("PATH", bin_.c_str(), 1);
}

FakeLinkOpener::~FakeLinkOpener() {
    if (savedPath_) {
        setenv("PATH", savedPath_->c_str(), 1);
    } else {
        unsetenv("PATH");
    }
}

std::vector<std::string> FakeLinkOpener::RecordedArguments() const {
    // Gives up after 1000 waits of 10 ms, about ten seconds.
    for (int i = 0; i < 1000 && !fs::exists(argvFile_); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::vector<std::string> arguments;
    const std::string text = engine::Files::ReadFile(argvFile_).value_or("");
    // Each piece ends in a NUL: one argument a is stored as 1, NUL, a, NUL and yields "1" and "a".
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\0', start);
        arguments.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

}  // namespace testing_support
