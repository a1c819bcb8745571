#include "tools/PrefsCommand.h"

#include <iostream>

#include "game/scenes/MainCode_Menu.h"

namespace tools {

namespace {
constexpr const char* kUsage = "prefs clear  (deletes every stored preference)";
}

Command PrefsCommand() {
    return {"prefs", kUsage, [](const std::vector<std::string>& args) {
                if (args.size() != 1 || args[0] != "clear") {
                    std::cerr << "usage: velmora-tools " << kUsage << '\n';
                    return 2;
                }
                game::MainCode_Menu::DoSomething();
                return 0;
            }};
}

}  // namespace tools
