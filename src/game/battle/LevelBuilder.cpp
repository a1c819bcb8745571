#include "game/battle/LevelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/battle/EnemyTemplates.h"
#include "game/battle/ObjPos.h"
#include "game/battle/TheItems.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheRoad.h"
#include "game/battle/TheStartingWaveMark.h"
#include "game/ui/UiWidgets.h"
#include "game/ui/animation/Pulse.h"

namespace game {

namespace {

using ITEMS = TheEnumManager::ITEMS;
using KIND_OF_MAPS = TheEnumManager::KIND_OF_MAPS;

// A road is drawn as a border line, a narrower fill on top and a lighter trodden centre
// (docs/art-style.md). All roads of a level share their layers: every border lies under
// every fill, so crossing and merging roads flow into one another.
struct RoadLook {
    engine::Color border;
    engine::Color fill;
    engine::Color centre;
};
constexpr float kRoadBorderWidth = 2.3f;
// How far the first wave's flag swells while it waits for its tap.
constexpr float kMarkPulse = 1.2f;
constexpr float kRoadFillWidth = 2.0f;
constexpr float kRoadCentreWidth = 0.7f;
// The drawn road bends along arcs of this radius at its corners, so that its edges stay
// smooth and even; enemies still walk the points themselves.
constexpr float kRoadCornerRadius = 0.6f;
// Roads begin and end at the edge of the field or beyond; drawn this much further they run
// off the screen instead of stopping in sight.
constexpr float kRoadEndOvershoot = 3.0f;

RoadLook RoadLookOf(KIND_OF_MAPS eKindOfMap) {
    switch (eKindOfMap) {
        case KIND_OF_MAPS::RedLand:
            return {{0.494f, 0.247f, 0.133f, 1.0f},
                    {0.902f, 0.690f, 0.478f, 1.0f},
                    {0.941f, 0.784f, 0.596f, 1.0f}};
        case KIND_OF_MAPS::SnowLand:
            return {{0.490f, 0.588f, 0.678f, 1.0f},
                    {0.749f, 0.816f, 0.878f, 1.0f},
                    {0.827f, 0.878f, 0.925f, 1.0f}};
        case KIND_OF_MAPS::GlassMap:
            break;
    }
    return {{0.541f, 0.416f, 0.235f, 1.0f},
            {0.847f, 0.725f, 0.486f, 1.0f},
            {0.902f, 0.812f, 0.612f, 1.0f}};
}

// The road's points with its first and last pushed out along their segments.
std::vector<engine::Vector2> DrawnRoadPoints(std::vector<engine::Vector2> points) {
    if (points.size() < 2) {
        return points;
    }
    const auto pushOut = [](engine::Vector2& end, engine::Vector2 neighbour) {
        end += (end - neighbour).Normalized() * kRoadEndOvershoot;
    };
    pushOut(points.front(), points[1]);
    pushOut(points.back(), points[points.size() - 2]);
    return points;
}

void AddRoadLine(engine::GameObject& road, const std::vector<engine::Vector2>& points, float width,
                 engine::Color color, int sortingOrder) {
    auto& line = road.AddComponent<engine::LineRenderer>();
    line.SetPoints(points);
    line.SetWidth(width);
    line.SetColor(color);
    line.SetCornerRadius(kRoadCornerRadius);
    line.SetSortingOrder(sortingOrder);
}

// A point of the field at depth z.
engine::Vector3 At(engine::Vector2 pos, float z = 0.0f) {
    return {pos.x, pos.y, z};
}

}  // namespace

void LevelBuilder::Build(engine::GameObject& root, const LevelDefinition& level) {
    // The controller comes first so that it sets up before its roads and marks.
    auto& controller = root.AddComponent<TheLevel>();
    controller.eKindOfMap = level.eKindOfMap;
    controller.iOriginalHeart = level.iOriginalHeart;
    controller.iBasePriceForTowerPos = level.iBasePriceForTowerPos;
    controller.iMAX_WAVE_CONFIG = level.iMAX_WAVE_CONFIG;
    controller.OBJ_BOSS = level.OBJ_BOSS ? EnemyTemplates::TemplatePath(*level.OBJ_BOSS) : "";
    controller.LIST_CONFIG_ENEMY_FOR_LEVEL = level.LIST_CONFIG_ENEMY_FOR_LEVEL;
    controller.GROUP_ROADS = &BuildRoads(root, level);
    controller.GROUP_STARTING_MARK = &BuildMarks(root, level);
    BuildTowerPos(root, level);
    BuildDecorations(root, level);
    BuildGround(root, level);
}

engine::GameObject& LevelBuilder::BuildRoads(engine::GameObject& root,
                                             const LevelDefinition& level) {
    engine::GameObject& group = root.CreateChild("ROADS");
    const RoadLook look = RoadLookOf(level.eKindOfMap);
    for (std::size_t i = 0; i < level.ROADS.size(); ++i) {
        const std::vector<engine::Vector2>& points = level.ROADS[i];
        engine::GameObject& road = group.CreateChild("ROAD_" + std::to_string(i));
        road.transform().SetLocalPosition({0.0f, 0.0f, kRoadZ});
        road.AddComponent<TheRoad>();
        const std::vector<engine::Vector2> drawn = DrawnRoadPoints(points);
        AddRoadLine(road, drawn, kRoadBorderWidth, look.border, 0);
        AddRoadLine(road, drawn, kRoadFillWidth, look.fill, 1);
        AddRoadLine(road, drawn, kRoadCentreWidth, look.centre, 2);
        for (std::size_t k = 0; k < points.size(); ++k) {
            engine::GameObject& point = road.CreateChild("P" + std::to_string(k));
            point.transform().SetPosition(At(points[k]));
            // A barracks sends its soldiers to the nearby road point of this tag.
            point.SetTag("isRoad");
        }
    }
    return group;
}

engine::GameObject& LevelBuilder::BuildMarks(engine::GameObject& root,
                                             const LevelDefinition& level) {
    engine::GameObject& group = root.CreateChild("MARK_GROUP");
    for (std::size_t i = 0; i < level.MARK_GROUP.size(); ++i) {
        const LevelDefinition::Mark& definition = level.MARK_GROUP[i];
        engine::GameObject& mark = group.CreateChild("MARK_" + std::to_string(i));
        mark.transform().SetPosition(At(definition.pos, definition.pos.y));
        // The flag is a child, so that its pulse leaves the tap circle as it is.
        engine::GameObject& flag = mark.CreateChild("Flag");
        flag.AddComponent<engine::SpriteRenderer>("wave_mark");
        auto& pulse = flag.AddComponent<Pulse>();
        pulse._magnitude = kMarkPulse;
        pulse.SetEnabled(false);
        mark.AddComponent<engine::CircleCollider2D>().SetRadius(kTapRadius);
        mark.AddComponent<TheItems>(ITEMS::StartingWaveMark);
        // The seconds left float just above the flag.
        engine::GameObject& countObject = mark.CreateChild("Count");
        countObject.transform().SetLocalPosition({0.0f, 0.85f, 0.0f});
        auto& count = countObject.AddComponent<engine::TextMesh>();
        count.SetCharacterSize(0.45f);
        // White alone is lost on the light road the marks stand on.
        count.SetOutline(ui_widgets::CaptionOutline());
        auto& component = mark.AddComponent<TheStartingWaveMark>();
        component.fTime = definition.fTime;
        component.m_textMesh = &count;
        component.m_pulse = &pulse;
    }
    return group;
}

void LevelBuilder::BuildPlacement(engine::GameObject& placement, KIND_OF_MAPS eKindOfMap) {
    placement.AddComponent<engine::SpriteRenderer>(
        eKindOfMap == KIND_OF_MAPS::SnowLand ? "tower_pos_snow" : "tower_pos_grass");
    placement.AddComponent<engine::CircleCollider2D>().SetRadius(kTapRadius);
    placement.AddComponent<TheItems>(ITEMS::PointBuilding);
}

void LevelBuilder::BuildTowerPos(engine::GameObject& root, const LevelDefinition& level) {
    engine::GameObject& group = root.CreateChild("TowerPos");
    if (level.bDepthSortTowerPos) {
        group.AddComponent<ObjPos>();
    }
    for (std::size_t i = 0; i < level.TowerPos.size(); ++i) {
        engine::GameObject& placement = group.CreateChild("TowerPos_" + std::to_string(i));
        placement.transform().SetPosition(At(level.TowerPos[i]));
        BuildPlacement(placement, level.eKindOfMap);
    }
}

void LevelBuilder::BuildDecorations(engine::GameObject& root, const LevelDefinition& level) {
    engine::GameObject& group = root.CreateChild("DECORATIONS");
    if (level.bDepthSortDecorations) {
        group.AddComponent<ObjPos>();
    }
    for (std::size_t i = 0; i < level.decorations.size(); ++i) {
        const LevelDefinition::Decoration& definition = level.decorations[i];
        engine::GameObject& decoration =
            group.CreateChild(definition.sprite + "_" + std::to_string(i));
        decoration.transform().SetPosition(At(definition.pos));
        decoration.transform().SetLocalScale({definition.scale, definition.scale, 1.0f});
        decoration.AddComponent<engine::SpriteRenderer>(definition.sprite)
            .SetFlipX(definition.flipX);
    }
}

void LevelBuilder::BuildGround(engine::GameObject& root, const LevelDefinition& level) {
    engine::GameObject& ground = root.CreateChild("Background");
    ground.transform().SetPosition({0.0f, 0.0f, kGroundZ});
    auto& sprite = ground.AddComponent<engine::SpriteRenderer>(level.GroundSprite());
    sprite.SetSize({kFieldWidth, kFieldHeight});
    ground.AddComponent<engine::BoxCollider2D>().SetSize({kFieldWidth, kFieldHeight});
    ground.AddComponent<TheItems>(ITEMS::Background);
}

}  // namespace game
