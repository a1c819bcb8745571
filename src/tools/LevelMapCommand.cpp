/*
 * Prints the level map's layout for the templates found: a line with the piece count and map size,
 * then one line for each button with its position and piece. Without any template it writes an
 * error and gives status 1.
 */
#include "tools/LevelMapCommand.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>

#include "game/battle/LevelTemplates.h"
#include "game/progression/LevelMapLayout.h"

namespace tools {

namespace {

namespace layout = game::level_map_layout;
using game::LevelTemplates;

// ShowNumberOfLevelButton's numbering: button i is named and labelled i + 1.
int ShowNumberOfLevelButton() {
    const std::int32_t count = LevelTemplates::CountFiles();
    if (count == 0) {
        std::cerr << "velmora-tools level-map: no level template Levels/LEVEL_1 found\n";
        return 1;
    }
    std::cout << count << " level buttons on " << layout::PieceCount(count) << " map pieces ("
              << layout::MapWidth(count) << " x " << layout::kHeight << " px)\n";
    for (std::int32_t i = 0; i < count; ++i) {
        const engine::Vector2 at = layout::ButtonPosition(i);
        // The cast drops the fraction: with pieces 1000 px wide, a button at x = 2500 is on piece
        // 2, counted from 0.
        const auto piece = static_cast<std::int32_t>(at.x / layout::kPieceWidth);
        std::cout << i + 1 << " at (" << at.x << ", " << at.y << ") on "
                  << layout::PieceSprite(piece) << '\n';
    }
    return 0;
}

}  // namespace

Command LevelMapCommand() {
    // There are no options to declare, so the parser is left alone.
    return {"level-map", "print where the level selection map puts each level's button",
            [](CLI::App&) -> Action { return ShowNumberOfLevelButton; }};
}

}  // namespace tools
