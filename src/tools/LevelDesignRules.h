#pragma once

#include <cstdint>
#include <optional>

#include "game/battle/LevelDefinition.h"

namespace tools {

// The designer's rules for a shipped level, beyond the layout the game itself
// insists on (docs/levels.md, "The designer's checks"): roads that walk in from off
// screen and leave at the far end, marks that can be seen and tapped, placements
// beside the roads and apart from each other, scenery off the roads, and nothing to
// tap or watch under the battle HUD's fixed panels at 1280x720.
class LevelDesignRules {
public:
    static constexpr float kEdgeX = 8.0f;  // a road end lies at |x| >= this or |y| >= kEdgeY
    static constexpr float kEdgeY = 4.5f;
    static constexpr float kFarX = 12.0f;  // no road point beyond
    static constexpr float kFarY = 8.0f;
    static constexpr float kMarkX = 8.4f;  // marks inside
    static constexpr float kMarkY = 4.6f;
    static constexpr float kPlacementX = 8.3f;  // placements inside
    static constexpr float kPlacementY = 4.3f;
    static constexpr float kPlacementToRoad = 1.2f;
    static constexpr float kPlacementToPlacement = 1.3f;
    static constexpr float kPlacementToMark = 1.2f;
    static constexpr float kDecorationToRoad = 1.3f;
    // Placements and marks stay this far from a fixed HUD panel: about half a tap
    // circle, so that a finger on the point does not land on the panel.
    static constexpr float kHudClearance = 0.3f;
    // A road's entrance, the stretch after it comes into sight, is free of panels
    // for about an enemy's length.
    static constexpr float kEntranceLength = 1.0f;
    static constexpr float kEntranceStep = 0.05f;
    static constexpr std::int32_t kMostHearts = 1000;
    static constexpr std::int32_t kMostWaves = 200;
    static constexpr std::int32_t kMostStartCoins = 100000;

    LevelDesignRules() = delete;

    // The first rule the level breaks, naming its field.
    static std::optional<game::LevelError> Check(const game::LevelDefinition& level);
};

}  // namespace tools
