/*
 * Routes each message to velmora.log and then to either the installed capture or stderr. The
 * convenience methods all end in Write, which opens the file lazily on the first line after a
 * folder is set. Capture, folder, file and the opened flag live in one shared state, with no
 * locking around it.
 */
#include "engine/core/Log.h"

#include <iostream>

#include "engine/core/LogFile.h"

namespace engine {

namespace {

struct LogState {
    Debug::Capture capture;
    LogFile file;
    bool fileOpened = false;
    Debug::Folder folder;
};

// Built on first use, so logging works even during static initialization.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Debug::Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Debug::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (!state.fileOpened && state.folder) {
        // Set before the folder is asked for and whether or not opening succeeds, so a failed open
        // is not retried on every line, only after ReopenLogFile.
        state.fileOpened = true;
        state.file.Open(state.folder() / "velmora.log");
    }
    // Does nothing while the file is closed.
    state.file.WriteLine(Prefix(level) + std::string(message));
    if (state.capture) {
        state.capture(level, std::string(message));
        return;
    }
    std::cerr << Prefix(level) << message << '\n';
}

void Debug::SetCapture(Capture capture) {
    State().capture = std::move(capture);
}

void Debug::SetLogFolder(Folder folder) {
    State().folder = std::move(folder);
    // Without this, lines would keep going to the file already open in the former folder.
    ReopenLogFile();
}

void Debug::ReopenLogFile() {
    LogState& state = State();
    // Opened by the next line written, so a folder that is never logged to stays empty.
    state.file.Close();
    state.fileOpened = false;
}

void Debug::LogToStderrOnly() {
    SetLogFolder(nullptr);
}

std::filesystem::path Debug::logFile() {
    const Folder& folder = State().folder;
    return folder ? folder() / "velmora.log" : std::filesystem::path();
}

}  // namespace engine
