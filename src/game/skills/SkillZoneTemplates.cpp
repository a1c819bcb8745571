#include "game/skills/SkillZoneTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/skills/Supporter.h"

namespace game {

namespace {

// World units: about the width of a road.
constexpr float kPondRadius = 0.7f;
constexpr engine::Color kPondTint{0.55f, 0.95f, 0.35f, 0.75f};

void BuildPondOfPoison(engine::GameObject& root) {
    // Taps go through the pond to the field.
    root.SetLayer(engine::Layer::IgnoreRaycast);
    auto& sprite = root.AddComponent<engine::SpriteRenderer>("effect_poison_splash");
    sprite.SetSize({kPondRadius * 2.0f, 0.0f});
    sprite.SetColor(kPondTint);
    auto& zone = root.AddComponent<engine::CircleCollider2D>();
    zone.SetRadius(kPondRadius);
    zone.SetTrigger(true);
    root.AddComponent<Supporter>().type = SUPPORTER::Poison;
}

}  // namespace

void SkillZoneTemplates::RegisterAll() {
    engine::Runtime::Current().RegisterTemplate(kPondOfPoison, BuildPondOfPoison);
}

}  // namespace game
