#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/scenes/GameBoot.h"

// Until the window arrives the game runs on the headless platform for a fixed
// number of frames (--frames N, default ten seconds) and exits.
int main(int argc, char** argv) {
    int frames = 600;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--frames") {
            frames = std::atoi(argv[i + 1]);
        }
    }
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(platform);
    game::BootGame();
    engine::Debug::Log("Velmora started (headless)");
    for (int i = 0; i < frames && !engine::Application::quitRequested(); ++i) {
        runtime.RunFrame();
    }
    engine::Debug::Log("Velmora stopped");
    return engine::Application::exitStatus();
}
