#include "engine/core/Log.h"

#include <fstream>
#include <iostream>

#include "engine/io/Application.h"

namespace engine {

namespace {

struct LogState {
    Debug::Capture capture;
    std::ofstream file;
    bool fileOpened = false;
    bool fileWanted = true;
};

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
    if (!state.fileOpened) {
        ReopenLogFile();
    }
    if (state.file.is_open()) {
        state.file << Prefix(level) << message << '\n';
        state.file.flush();
    }
    if (state.capture) {
        state.capture(level, std::string(message));
        return;
    }
    std::cerr << Prefix(level) << message << '\n';
}

void Debug::SetCapture(Capture capture) {
    State().capture = std::move(capture);
}

void Debug::ReopenLogFile() {
    LogState& state = State();
    state.fileOpened = true;
    state.file.close();
    if (state.fileWanted) {
        state.file.open(Application::persistentDataPath() / "velmora.log", std::ios::app);
    }
}

void Debug::LogToStderrOnly() {
    LogState& state = State();
    state.fileWanted = false;
    state.fileOpened = true;
    state.file.close();
}

}  // namespace engine
