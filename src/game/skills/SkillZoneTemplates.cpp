#include "game/skills/SkillZoneTemplates.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Supporter.h"
#include "game/battle/TimeLife.h"
#include "game/config/TowerKinds.h"
#include "game/skills/SoldierGroup.h"
#include "game/towers/SoldierTemplates.h"

namespace game {

namespace {

// World units: about the width of a road.
constexpr float kPondRadius = 0.7f;
constexpr engine::Color kPondTint{0.55f, 0.95f, 0.35f, 0.75f};
// A mine is set off by an enemy stepping on it, not by one passing near.
constexpr float kMineRadius = 0.35f;
constexpr float kMineSize = 0.6f;
// The cast marker: a flash as wide as the freeze reaches, gone before the effect is.
constexpr float kCircleZoneSize = 3.6f;
constexpr float kCircleZoneSeconds = 0.6f;
constexpr engine::Color kCircleZoneTint{1.0f, 1.0f, 1.0f, 0.6f};
// The guardians stand side by side across the road.
const std::vector<engine::Vector2> kTwoMen{{-0.35f, 0.15f}, {0.35f, -0.15f}};
const std::vector<engine::Vector2> kThreeMen{{-0.45f, 0.2f}, {0.45f, 0.2f}, {0.0f, -0.3f}};

// Taps go through every zone to the field.
engine::CircleCollider2D& AddTriggerZone(engine::GameObject& root, float radius) {
    root.SetLayer(engine::Layer::IgnoreRaycast);
    auto& zone = root.AddComponent<engine::CircleCollider2D>();
    zone.SetRadius(radius);
    zone.SetTrigger(true);
    return zone;
}

void BuildPondOfPoison(engine::GameObject& root) {
    auto& sprite = root.AddComponent<engine::SpriteRenderer>("effect_poison_splash");
    sprite.SetSize({kPondRadius * 2.0f, 0.0f});
    sprite.SetColor(kPondTint);
    AddTriggerZone(root, kPondRadius);
    root.AddComponent<Supporter>().type = SUPPORTER::Poison;
}

void BuildMineOfRoad(engine::GameObject& root) {
    root.AddComponent<engine::SpriteRenderer>("effect_mine").SetSize({kMineSize, 0.0f});
    AddTriggerZone(root, kMineRadius);
    root.AddComponent<Supporter>().type = SUPPORTER::MineOnTheRoad;
}

void BuildCircleZone(engine::GameObject& root) {
    root.SetLayer(engine::Layer::IgnoreRaycast);
    auto& sprite = root.AddComponent<engine::SpriteRenderer>("effect_circle_light");
    sprite.SetSize({kCircleZoneSize, 0.0f});
    sprite.SetColor(kCircleZoneTint);
    auto& life = root.AddComponent<TimeLife>();
    life.eActive = TimeLife::ACTIVE::DESTROY;
    life.fTimelife = kCircleZoneSeconds;
}

void BuildGroup(engine::GameObject& root, const std::vector<engine::Vector2>& places) {
    auto& group = root.AddComponent<SoldierGroup>();
    group.objSoldier = SoldierTemplates::TemplatePath(TheEnumManager::TOWER_LEVEL::level_1);
    group.LIST_OFFSET = places;
}

}  // namespace

void SkillZoneTemplates::RegisterAll() {
    engine::RegisterTemplate(kPondOfPoison, BuildPondOfPoison);
    engine::RegisterTemplate(kMineOfRoad, BuildMineOfRoad);
    engine::RegisterTemplate(kCircleZone, BuildCircleZone);
    engine::RegisterTemplate(kReinforcements_2Mans,
                             [](engine::GameObject& root) { BuildGroup(root, kTwoMen); });
    engine::RegisterTemplate(kReinforcements_3Mans,
                             [](engine::GameObject& root) { BuildGroup(root, kThreeMen); });
}

}  // namespace game
