#include "game/towers/projectiles/ProjectileTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/towers/projectiles/BulletArcher.h"
#include "game/towers/projectiles/BulletMove.h"
#include "game/towers/projectiles/FireMove.h"

namespace game {

namespace {

using ITEMS_POOLING = TheEnumManager::ITEMS_POOLING;

enum class ArcMode { Arrow, Explosive, Poison };

// Flight progress per second of each arc shot (the flight lasts 1 / speed s).
constexpr float kArrowSpeed = 2.0f;
constexpr float kRocketSpeed = 1.6f;
constexpr float kStoneSpeed = 1.25f;
constexpr float kFlaskSpeed = 1.4f;
// The magic bolt chases its target at world units per second.
constexpr float kBoltSpeed = 8.0f;

// fSpeed: flight progress per second (the flight lasts 1 / fSpeed s); fHigh: how
// far above the straight line the curve is pulled. Heavier shots fly slower and
// higher.
void AddArc(engine::GameObject& root, ArcMode mode, float fSpeed, float fHigh) {
    auto& arc = root.AddComponent<BulletArcher>();
    arc.fSpeed = fSpeed;
    arc.fHigh = fHigh;
    arc.bIsArcher = mode == ArcMode::Arrow;
    arc.bIsRocket = mode == ArcMode::Explosive;
    arc.bIsBulletPosion = mode == ArcMode::Poison;
    root.transform().SetEulerAngles(BulletBezier::kRestingRotation);
}

void AddFallingFire(engine::GameObject& root) {
    root.AddComponent<FireMove>().fSpeed = 12.0f;
    // The picture turns with the fire; this child turns the art to head straight
    // down first, which is what the fire's slant expects.
    engine::GameObject& art = root.CreateChild("Fire");
    art.AddComponent<engine::SpriteRenderer>("effect_fire_from_sky");
    art.transform().SetLocalEulerAngles(
        {0.0f, 0.0f, -90.0f - ProjectileTemplates::kFireArtHeading});
}

}  // namespace

void ProjectileTemplates::Attach(ITEMS_POOLING eItem, engine::GameObject& root) {
    switch (eItem) {
        case ITEMS_POOLING::Bullet_TowerArcher:
            AddArc(root, ArcMode::Arrow, kArrowSpeed, 0.8f);
            return;
        case ITEMS_POOLING::Bullet_RocketLaucher:
            AddArc(root, ArcMode::Explosive, kRocketSpeed, 1.2f);
            return;
        case ITEMS_POOLING::Bullet_TowerStone:
            // The cannon sets the crack hole as the end effect at each shot.
            AddArc(root, ArcMode::Explosive, kStoneSpeed, 2.0f);
            return;
        case ITEMS_POOLING::Bullet_Posion:
            AddArc(root, ArcMode::Poison, kFlaskSpeed, 1.6f);
            return;
        case ITEMS_POOLING::Bullet_TowerMagic:
            root.AddComponent<BulletMove>().fSpeed = kBoltSpeed;
            return;
        case ITEMS_POOLING::FireFromSky:
            AddFallingFire(root);
            return;
        default:
            return;
    }
}

float ProjectileTemplates::FlightSeconds(ITEMS_POOLING eItem, float range) {
    switch (eItem) {
        case ITEMS_POOLING::Bullet_TowerArcher:
            return 1.0f / kArrowSpeed;
        case ITEMS_POOLING::Bullet_RocketLaucher:
            return 1.0f / kRocketSpeed;
        case ITEMS_POOLING::Bullet_TowerStone:
            return 1.0f / kStoneSpeed;
        case ITEMS_POOLING::Bullet_Posion:
            return 1.0f / kFlaskSpeed;
        case ITEMS_POOLING::Bullet_TowerMagic:
            return range / kBoltSpeed;
        default:
            return 0.0f;
    }
}

}  // namespace game
