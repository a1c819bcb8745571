/*
 * Keeps the look, life and pool size of the pooled effects in one table, LookOf, and turns its
 * entries into object templates. RegisterAll registers a builder per item; when a template is
 * built, Build reads the definition, adds the sprite and particles, lets the caller's callback add
 * behaviour, and attaches TimeLife last where a life applies. DefaultPoolSize and Life read the
 * same table, so the figures they report agree with what Build uses.
 */
#include "game/battle/PoolEffectTemplates.h"

#include <array>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/EnemyDieText.h"
#include "game/battle/TimeLife.h"

namespace game {

namespace {

using ITEMS_POOLING = TheEnumManager::ITEMS_POOLING;
using engine::Color;
using engine::ParticleSettings;

// One pooled effect: a sprite, a burst of particles, or both, and how long it stays
// out of its pool. A life of 0 means the object switches itself off when its job
// is done (projectiles on impact, the freeze block by the time the freeze sets).
struct EffectDefinition {
    const char* sprite;  // empty: none
    float spriteWidth;   // world units; 0: the art's own size
    std::optional<ParticleSettings> particles;
    float life;
    int poolSize;
};

// All particles leave at time 0, with speeds spread from half of the given speed up to the full
// value, and shrink to 30% of their size. The blood burst, with speed 2.5 and size 0.12, gets
// speeds from 1.25 to 2.5 and an end size of 0.036.
ParticleSettings Burst(int count, Color from, Color to, float speed, float gravity, float size) {
    return ParticleSettings{.duration = 0.5f,
                            .looping = false,
                            .rateOverTime = 0.0f,
                            .bursts = {{0.0f, count}},
                            .shape = engine::ParticleShape::Circle,
                            .radius = 0.1f,
                            .startLifetime = {0.3f, 0.6f},
                            .startSpeed = {speed * 0.5f, speed},
                            .gravity = gravity,
                            .startSize = size,
                            .endSize = size * 0.3f,
                            .startColor = from,
                            .endColor = to};
}

constexpr Color kBlood{0.75f, 0.05f, 0.05f, 1.0f};
constexpr Color kFire{1.0f, 0.55f, 0.1f, 1.0f};
constexpr Color kSmoke{0.45f, 0.45f, 0.45f, 0.8f};
constexpr Color kPoison{0.45f, 0.85f, 0.2f, 1.0f};
constexpr Color kIce{0.6f, 0.9f, 1.0f, 0.9f};
constexpr Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
// White with zero alpha: a particle that ends in this colour drifts towards white while it
// vanishes.
constexpr Color kFaded{1.0f, 1.0f, 1.0f, 0.0f};

// A new definition is built on each call, particle settings included, so this suits setup better
// than per-frame use.
EffectDefinition LookOf(ITEMS_POOLING eItem) {
    switch (eItem) {
        // The life of 0 here and on the other projectiles makes Build leave out TimeLife, so
        // nothing in this table returns them to the pool; their flight has to switch them off.
        case ITEMS_POOLING::Bullet_TowerStone:
            return {"stone", 0.0f, std::nullopt, 0.0f, 10};
        case ITEMS_POOLING::Bullet_TowerArcher:
            return {"arrow", 0.0f, std::nullopt, 0.0f, 20};
        case ITEMS_POOLING::Bullet_TowerMagic:
            return {"magic_bolt", 0.0f, std::nullopt, 0.0f, 10};
        case ITEMS_POOLING::BowDetail:
            return {"bow_detail", 0.0f, std::nullopt, 1.5f, 10};
        case ITEMS_POOLING::CrackHole:
            return {"effect_crack_hole", 0.0f, std::nullopt, 1.5f, 10};
        case ITEMS_POOLING::BloodOfEnemy:
            return {"effect_blood_splash", 0.5f, Burst(10, kBlood, kBlood, 2.5f, 6.0f, 0.12f), 0.4f,
                    20};
        case ITEMS_POOLING::Explosion_of_mine:
            return {"effect_explosion", 0.0f, Burst(30, kFire, kSmoke, 3.5f, 0.0f, 0.3f), 1.0f, 5};
        case ITEMS_POOLING::FreezeEff:
            return {"effect_freeze_block", 0.0f, std::nullopt, 0.0f, 10};
        case ITEMS_POOLING::Smock:
            return {"effect_smoke", 0.0f, Burst(12, kSmoke, kFaded, 1.0f, -1.0f, 0.35f), 1.0f, 10};
        case ITEMS_POOLING::FireFromSky:
            // The picture is on a child that the falling fire turns (ProjectileTemplates).
            return {"", 0.0f, std::nullopt, 0.0f, 7};
        case ITEMS_POOLING::CircleLight_Freeze:
            // As wide as the freeze reaches.
            return {"effect_circle_light", 3.6f, std::nullopt, 0.8f, 2};
        case ITEMS_POOLING::BloodMark:
            return {"effect_blood_mark", 0.0f, std::nullopt, 3.0f, 20};
        case ITEMS_POOLING::CircleLight_Hero:
            return {"effect_circle_light", 1.2f, std::nullopt, 0.8f, 4};
        case ITEMS_POOLING::Bullet_RocketLaucher:
            return {"rocket", 0.0f, std::nullopt, 0.0f, 10};
        case ITEMS_POOLING::Explosion_of_Rocket:
            return {"effect_explosion", 0.8f, Burst(20, kFire, kSmoke, 2.5f, 0.0f, 0.25f), 0.8f,
                    10};
        case ITEMS_POOLING::Bullet_Posion:
            return {"poison_flask", 0.0f, std::nullopt, 0.0f, 10};
        case ITEMS_POOLING::Explosion_Poision:
            return {"effect_poison_splash", 0.0f, Burst(16, kPoison, kFaded, 2.0f, 0.0f, 0.25f),
                    0.8f, 10};
        case ITEMS_POOLING::EffEnemyText:
            // The skulls come from AddSkulls instead of this entry. A life of 1.2 s outlasts the
            // 1.0 s a skull lives, which leaves 0.2 s of margin for the fade to finish.
            return {"", 0.0f, std::nullopt, 1.2f, 10};
        case ITEMS_POOLING::Effect_LevelUp:
            return {"effect_level_up", 0.0f, Burst(24, kGold, kFaded, 2.0f, -2.0f, 0.2f), 1.0f, 4};
    }
    // Reached only by a value outside the cases above; its pool size of 0 asks for no objects to
    // be created in advance.
    return {"", 0.0f, std::nullopt, 1.0f, 0};
}

// The skulls over a killed enemy: one of them rises and fades.
constexpr std::array<Color, 3> kSkullColours = {Color{1.0f, 1.0f, 1.0f, 1.0f},
                                                Color{0.85f, 0.85f, 0.75f, 1.0f}, kIce};

void AddSkulls(engine::GameObject& root) {
    for (std::size_t i = 0; i < kSkullColours.size(); ++i) {
        // Each system emits a single particle that grows from 0.35 to 0.5 while it fades. With
        // playOnAwake off, no skull appears until its system is told to play, so the three don't
        // all rise together.
        ParticleSettings skull{.duration = 1.0f,
                               .looping = false,
                               .playOnAwake = false,
                               .rateOverTime = 0.0f,
                               .bursts = {{0.0f, 1}},
                               .coneAngle = 0.0f,
                               .startLifetime = 1.0f,
                               .startSpeed = 0.8f,
                               .startSize = 0.35f,
                               .endSize = 0.5f,
                               .startColor = kSkullColours[i],
                               .endColor = kFaded,
                               .sprite = "effect_skull"};
        engine::GameObject& child = root.CreateChild("Skull_" + std::to_string(i));
        child.AddComponent<engine::ParticleSystem>(skull);
    }
    // Added after the loop, when the three skull children already exist under the root.
    root.AddComponent<EnemyDieText>();
}

void Build(ITEMS_POOLING eItem, engine::GameObject& root,
           const PoolEffectTemplates::Behaviour& addBehaviour) {
    const EffectDefinition definition = LookOf(eItem);
    if (definition.sprite[0] != '\0') {
        auto& sprite = root.AddComponent<engine::SpriteRenderer>(definition.sprite);
        sprite.SetSize({definition.spriteWidth, 0.0f});
        // The freeze block is the one sprite tinted here; the others keep their art's colours.
        if (eItem == ITEMS_POOLING::FreezeEff) {
            sprite.SetColor(kIce);
        }
    }
    if (definition.particles) {
        root.AddComponent<engine::ParticleSystem>(*definition.particles);
    }
    if (eItem == ITEMS_POOLING::EffEnemyText) {
        AddSkulls(root);
    }
    // Called for each item, so the callback must ignore the kinds it has nothing for, and it must
    // not be empty, since calling an empty std::function throws. It runs after the look is in
    // place, so it can find the sprite and particles on the root, but TimeLife isn't there yet.
    addBehaviour(eItem, root);
    // The freeze block always carries a life: the enemy sets it to the freeze time.
    if (definition.life > 0.0f || eItem == ITEMS_POOLING::FreezeEff) {
        root.AddComponent<TimeLife>().fTimelife = definition.life;
    }
}

}  // namespace

std::string PoolEffectTemplates::TemplatePath(ITEMS_POOLING eItem) {
    // Registration uses this path too, so lookups should go through this method instead of
    // spelling the path out. CrackHole, for example, becomes "Effects/CrackHole".
    return "Effects/" + ToString(eItem);
}

int PoolEffectTemplates::DefaultPoolSize(ITEMS_POOLING eItem) {
    return LookOf(eItem).poolSize;
}

float PoolEffectTemplates::Life(ITEMS_POOLING eItem) {
    // FreezeEff reports 0 although its template carries a TimeLife, because its real duration is
    // set when it is used.
    return LookOf(eItem).life;
}

void PoolEffectTemplates::RegisterAll(const Behaviour& addBehaviour) {
    // Covers the enumeration by casting 0 up to its count, so the values must stay contiguous.
    for (std::int32_t i = 0; i < EnumCount<ITEMS_POOLING>(); ++i) {
        const auto eItem = static_cast<ITEMS_POOLING>(i);
        // The item and the callback are captured by value because the builder is kept by the
        // engine and can run after this call has returned, when the caller's callback may be gone.
        engine::RegisterTemplate(
            TemplatePath(eItem),
            [eItem, addBehaviour](engine::GameObject& root) { Build(eItem, root, addBehaviour); });
    }
}

}  // namespace game
