#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The debug log: stderr, and velmora.log in the log folder that the front end names
// (the game: Application::logFolder), a LogFile that keeps itself small. Tests install a
// capture to read what was written.
class Debug {
public:
    using Capture = std::function<void(LogLevel, const std::string&)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // While a capture is set, messages go to it instead of stderr.
    static void SetCapture(Capture capture);
    // Where velmora.log goes: asked each time the file opens, so a folder chosen later
    // counts. While none is set the log goes to stderr only (the tools report to their
    // terminal, benchmarks and fuzzers keep no file).
    using Folder = std::function<std::filesystem::path()>;
    static void SetLogFolder(Folder folder);
    // The next line goes to velmora.log in the current log folder (after the folder changes).
    static void ReopenLogFile();
    // From now on nothing goes to the log file.
    static void LogToStderrOnly();
    // The file written to; empty when there is none.
    static std::filesystem::path logFile();
};

}  // namespace engine
