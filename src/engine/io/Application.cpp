#include "engine/io/Application.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {
std::filesystem::path g_dataPathOverride;
bool g_quitRequested = false;
int g_targetFrameRate = 60;
bool g_keepScreenOn = false;

std::filesystem::path DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "velmora";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "velmora";
    }
    return std::filesystem::temp_directory_path() / "velmora";
}
}  // namespace

std::filesystem::path Application::persistentDataPath() {
    std::filesystem::path path = g_dataPathOverride.empty() ? DefaultDataPath() : g_dataPathOverride;
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return path;
}

void Application::SetPersistentDataPathOverride(std::filesystem::path path) {
    g_dataPathOverride = std::move(path);
}

bool Application::OpenURL(const std::string& /*url*/) { return false; }

void Application::Quit() { g_quitRequested = true; }
bool Application::quitRequested() { return g_quitRequested; }
void Application::ClearQuitRequest() { g_quitRequested = false; }
int Application::targetFrameRate() { return g_targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { g_targetFrameRate = fps; }
bool Application::keepScreenOn() { return g_keepScreenOn; }
void Application::SetKeepScreenOn(bool keepOn) { g_keepScreenOn = keepOn; }

}  // namespace engine
