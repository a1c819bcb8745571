#pragma once

#include "game/battle/LevelDefinition.h"

namespace engine {
class GameObject;
}

namespace game {

// Builds a level's object tree under the template root (the layout is drawn in
// docs/levels.md): the level controller with the designer fields, "ROADS",
// "MARK_GROUP", "TowerPos", "DECORATIONS" and the ground.
class LevelBuilder {
public:
    using KIND_OF_MAPS = TheEnumManager::KIND_OF_MAPS;

    // The ground stands behind everything so that every mark, placement and tower is
    // picked before it; the roads lie just above it.
    static constexpr float kGroundZ = 100.0f;
    static constexpr float kRoadZ = 99.0f;
    // The visible field (16:9 at a half-height of 5), which the ground covers.
    static constexpr float kFieldWidth = 17.8f;
    static constexpr float kFieldHeight = 10.0f;
    static constexpr float kTapRadius = 0.6f;  // of marks and placements

    LevelBuilder() = delete;

    static void Build(engine::GameObject& root, const LevelDefinition& level);

    // An empty placement: its marker, tap collider and the map kind's picture. A sold
    // tower leaves the same.
    static void BuildPlacement(engine::GameObject& placement, KIND_OF_MAPS eKindOfMap);

private:
    static engine::GameObject& BuildRoads(engine::GameObject& root, const LevelDefinition& level);
    static engine::GameObject& BuildMarks(engine::GameObject& root, const LevelDefinition& level);
    static void BuildTowerPos(engine::GameObject& root, const LevelDefinition& level);
    static void BuildDecorations(engine::GameObject& root, const LevelDefinition& level);
    static void BuildGround(engine::GameObject& root, const LevelDefinition& level);
};

}  // namespace game
