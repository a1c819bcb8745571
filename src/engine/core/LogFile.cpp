/*
 * Appends timestamped lines to a file and tracks its size in bytes_, so that the limit is checked
 * without asking the file system on each write. Open takes the starting size from disk, WriteLine
 * adds to it, and Rotate renames the full file and goes through Open again.
 */
#include "engine/core/LogFile.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>

namespace engine {

namespace {

// Local time to the millisecond, as "2026-12-25 22:04:31.207".
std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char date[24];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%s.%03d", date, static_cast<int>(millis));
    return stamp;
}

}  // namespace

void LogFile::Open(std::filesystem::path path) {
    Close();
    path_ = std::move(path);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    // A file that does not exist yet reports an error here and counts as empty.
    bytes_ = error ? 0 : size;
    file_.open(path_, std::ios::app);
}

void LogFile::Close() {
    file_.close();
    // Closing a stream that is not open sets its fail bit, which would linger.
    file_.clear();
}

void LogFile::WriteLine(std::string_view text) {
    if (!file_.is_open()) {
        return;
    }
    const std::string line = Timestamp() + ' ' + std::string(text) + '\n';
    // An empty file is never rotated, so a single line longer than the limit is still written
    // whole.
    if (bytes_ > 0 && bytes_ + line.size() > kRotateBytes) {
        Rotate();
    }
    file_ << line;
    file_.flush();
    bytes_ += line.size();
}

void LogFile::Rotate() {
    file_.close();
    std::filesystem::path previous = path_;
    previous += ".1";
    std::error_code ignored;
    std::filesystem::rename(path_, previous, ignored);
    Open(path_);
}

}  // namespace engine
