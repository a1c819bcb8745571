#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/battle/LevelDefinition.h"

namespace game {

// The level templates: "Levels/LEVEL_<n>" for every level file from LEVEL_1 up to
// the first missing number, each building the tree of LevelBuilder from its file.
// A file that cannot be read or breaks the layout is logged as an error naming the
// file and the field, and gets no template: the battle then plays LEVEL_1, as for a
// level that does not exist.
class LevelTemplates {
public:
    static constexpr std::int32_t kMaxLevels = 999;
    // The empty placements a sold tower leaves, by map look.
    static constexpr const char* kTowerPosOfGlassMaps = "Levels/TowerPos_OfGlassMaps";
    static constexpr const char* kTowerPosOfSnowMaps = "Levels/TowerPos_OfSnowMaps";

    LevelTemplates() = delete;

    // "Levels/LEVEL_<n>", also the level file's resource path without ".json".
    static std::string TemplatePath(std::int32_t levelNumber);
    // How many level files there are: LEVEL_1 up to the first missing number.
    static std::int32_t CountFiles();

    // The level file's definition, or what is wrong with it; nothing when there is
    // no such file.
    static std::optional<std::variant<LevelDefinition, LevelError>> ReadLevel(
        std::int32_t levelNumber);

    struct Registered {
        // One message per refused file ("Levels/LEVEL_<n>.json: <field>: <problem>").
        std::vector<std::string> refused;
        // The table row of every enemy kind that a registered level sends, bosses included.
        std::vector<std::string> enemyRows;
    };
    // Registers the placements and every level that reads cleanly, logging each refused
    // file. Each file is read once: the boot is paid for by every start of the game.
    static Registered RegisterAll();
    static void Register(const std::string& path, LevelDefinition level);

    // What the battle loads for level n: its template, or LEVEL_1's when it has none.
    static std::string PathToLoad(std::int32_t levelNumber);
};

}  // namespace game
