#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The debug log: stderr, and velmora.log in the log folder (Application::logFolder),
// a LogFile that keeps itself small. Tests install a capture to read what was written.
class Debug {
public:
    using Capture = std::function<void(LogLevel, const std::string&)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // While a capture is set, messages go to it instead of stderr.
    static void SetCapture(Capture capture);
    // The next line goes to velmora.log in the current log folder (after the folder changes).
    static void ReopenLogFile();
    // From now on nothing goes to the log file (the tools report to their terminal).
    static void LogToStderrOnly();
    // The file written to; empty when there is none.
    static std::filesystem::path logFile();
};

}  // namespace engine
