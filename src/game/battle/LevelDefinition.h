#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/battle/EnemyKinds.h"
#include "game/battle/MapItems.h"

namespace game {

// One level as its file states it (docs/levels.md): the designer fields of the level
// controller and the layout the level's object tree is built from.
struct LevelDefinition {
    using ENEMY = TheEnumManager::ENEMY;
    using KIND_OF_MAPS = TheEnumManager::KIND_OF_MAPS;

    struct Mark {
        engine::Vector2 pos;
        float fTime = 11.0f;  // countdown seconds
    };

    struct Decoration {
        std::string sprite;
        engine::Vector2 pos;
        float scale = 1.0f;
        bool flipX = false;
    };

    KIND_OF_MAPS eKindOfMap = KIND_OF_MAPS::GlassMap;
    std::int32_t iOriginalHeart = 10;
    std::int32_t iBasePriceForTowerPos = 25;
    std::int32_t iMAX_WAVE_CONFIG = 0;
    std::optional<ENEMY> OBJ_BOSS;
    std::vector<ENEMY> LIST_CONFIG_ENEMY_FOR_LEVEL;
    std::vector<std::vector<engine::Vector2>> ROADS;  // points in walking order
    std::vector<Mark> MARK_GROUP;
    std::vector<engine::Vector2> TowerPos;
    bool bDepthSortTowerPos = true;     // "TowerPos" listed in ObjPos
    bool bDepthSortDecorations = true;  // "DECORATIONS" listed in ObjPos
    std::vector<Decoration> decorations;
    std::string ground;  // sprite; empty for the map kind's ground

    // The ground sprite actually used.
    std::string GroundSprite() const;
    // Every kind the level sends: its list, then its boss.
    std::vector<ENEMY> EnemyKinds() const;
};

// What is wrong with a level: the field at fault (a path such as "ROADS[1][0]", or
// "line 3, column 7" for text that is not JSON) and the problem.
struct LevelError {
    std::string field;
    std::string problem;

    // "<field>: <problem>"
    std::string ToString() const { return field + ": " + problem; }
};

}  // namespace game
