#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

// An appended text file that stays small: once a line would take it past the limit it
// becomes NAME.1 (replacing the one before) and a new file starts, so at most two are
// kept. Each line starts with the local time to the millisecond.
class LogFile {
public:
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

    // Opens (appending to) the file; nothing is written when it cannot be opened.
    void Open(std::filesystem::path path);
    void Close();
    bool isOpen() const { return file_.is_open(); }
    const std::filesystem::path& path() const { return path_; }

    // Writes "TIME TEXT\n" and flushes, so the line survives a crash.
    void WriteLine(std::string_view text);

private:
    void Rotate();

    std::filesystem::path path_;
    std::ofstream file_;
    std::uintmax_t bytes_ = 0;
};

}  // namespace engine
