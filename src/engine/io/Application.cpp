/*
 * Holds process-wide settings in file-level variables, derives the data and log folders from the
 * environment, and opens links by starting another process. Quit merely records a request and a
 * status, which stay set until ClearQuitRequest; stopping is up to the code that polls
 * quitRequested. The folder getters look at the override and the environment afresh on each call,
 * so a new override applies from the next call on.
 */
#include "engine/io/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::filesystem::path g_dataPathOverride;
bool g_quitRequested = false;
int g_exitStatus = 0;
int g_targetFrameRate = 60;
bool g_keepScreenOn = false;

// $VARIABLE/velmora, else ~/FALLBACK/velmora (the XDG base directory defaults).
std::filesystem::path XdgFolder(const char* variable, const char* fallback) {
    // An empty variable counts as unset. XDG_DATA_HOME=/data gives /data/velmora; without it,
    // HOME=/home/player gives /home/player/.local/share/velmora. With neither, the system's
    // temporary folder is used.
    if (const char* xdg = std::getenv(variable); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "velmora";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / fallback / "velmora";
    }
    return std::filesystem::temp_directory_path() / "velmora";
}

std::filesystem::path Created(std::filesystem::path path) {
    // The error_code overload reports failure without throwing. The path is returned even if the
    // folder could not be made, so a caller meets the failure when it uses the path.
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return path;
}
}  // namespace

std::string_view Application::version() {
    return VELMORA_VERSION;
}

std::filesystem::path Application::persistentDataPath() {
    // An override is taken as it is, with no "velmora" appended, and logFolder then returns the
    // same folder.
    return Created(g_dataPathOverride.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share")
                                              : g_dataPathOverride);
}

std::filesystem::path Application::logFolder() {
    return Created(g_dataPathOverride.empty() ? XdgFolder("XDG_STATE_HOME", ".local/state")
                                              : g_dataPathOverride);
}

void Application::SetPersistentDataPathOverride(std::filesystem::path path) {
    g_dataPathOverride = std::move(path);
}

bool Application::OpenURL(const std::string& url) {
    // The opener would take a leading dash as one of its options, not as the link.
    const char* refusal = url.empty()          ? "the link is empty"
                          : url.front() == '-' ? "a link cannot start with '-'"
                                               : nullptr;
    if (refusal != nullptr) {
        Debug::LogWarning(std::string("Could not open link: ") + refusal);
        return false;
    }
    std::string program = "xdg-open";
    // The argument vector needs writable char pointers and a closing null, so the strings are
    // copied into locals that live past the spawn call.
    std::string link = url;
    std::vector<char*> arguments{program.data(), link.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, which is why errno is not read here.
    const int error =
        posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ);
    if (error != 0) {
        Debug::LogWarning("Could not open link: " +
                          std::error_code(error, std::generic_category()).message());
        return false;
    }
    // The opener may wait for a browser; its exit is collected off the frame so it
    // never blocks a frame nor stays a zombie.
    std::thread([child] {
        // The process id is captured by value because this thread outlives the call. A signal can
        // interrupt waitpid with EINTR before the child has ended, so the wait is repeated.
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    // True means the opener was started, not that the link was opened; its exit status is
    // discarded.
    return true;
}

void Application::Quit(int exitStatus) {
    g_quitRequested = true;
    g_exitStatus = exitStatus;
}
bool Application::quitRequested() {
    return g_quitRequested;
}
int Application::exitStatus() {
    return g_exitStatus;
}
void Application::ClearQuitRequest() {
    g_quitRequested = false;
    g_exitStatus = 0;
}
int Application::targetFrameRate() {
    return g_targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    g_targetFrameRate = fps;
}
bool Application::keepScreenOn() {
    return g_keepScreenOn;
}
void Application::SetKeepScreenOn(bool keepOn) {
    g_keepScreenOn = keepOn;
}

}  // namespace engine
