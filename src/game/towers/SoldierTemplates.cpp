/*
 * Supplies the builder functions for the soldiers and their barracks and registers them with the
 * engine by path. RegisterAll ties each level's path to a lambda that remembers the level, and
 * that level alone decides a soldier's tint and its eTowerLevel. The barracks holds no soldiers
 * itself: it stores the paths from the same TemplatePath function, so both sides agree on the
 * names. RegisterAll therefore has to run before one of these paths can be instantiated.
 */
#include "game/towers/SoldierTemplates.h"

#include <array>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ProceduralClips.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/WorldBar.h"
#include "game/towers/Soldier.h"
#include "game/towers/TowerSoldier.h"
#include "game/towers/TowerTemplates.h"

namespace game {

namespace {

using engine::GameObject;
using TOWER = TheEnumManager::TOWER;
using TOWER_LEVEL = TheEnumManager::TOWER_LEVEL;

// Loops over this count cast 0 to 3 straight to TOWER_LEVEL, so the levels must stay numbered from
// zero without gaps. A fifth level also needs a fifth tint and larger lists in the barracks.
constexpr int kLevels = 4;
// The figure faces right, so walking right needs no mirroring.
constexpr engine::Vector3 kFacingRight{0.0f, 0.0f, 0.0f};
constexpr engine::Vector3 kFacingLeft{0.0f, 180.0f, 0.0f};
// Feet at a fifth of the picture's height, as for the enemies.
constexpr engine::Vector2 kFeetPivot{0.5f, 0.2f};
constexpr float kColliderRadius = 0.3f;
constexpr engine::Vector2 kBarOffset{0.0f, 1.0f};
constexpr WorldBar::Look kBarLook{{0.1f, 0.12f, 0.08f, 0.85f}, {0.3f, 0.8f, 0.25f, 1.0f}};
// The armour's tint per level: recruits in iron, footmen in blued steel, men-at-arms
// in bright mail, knights in gilded plate.
constexpr std::array<engine::Color, kLevels> kArmourTints{{
    {0.78f, 0.76f, 0.72f, 1.0f},
    {0.72f, 0.82f, 1.0f, 1.0f},
    {0.95f, 0.96f, 1.0f, 1.0f},
    {1.0f, 0.86f, 0.48f, 1.0f},
}};

// The clips take their names from the constants that BuildSoldier writes into the soldier's m_ani
// fields; a name changed on one side only would no longer match.
std::vector<engine::AnimationClip> FigureClips() {
    return {engine::ProceduralClips::Squash(SoldierTemplates::kIdleClip, 1.6f, 0.03f),
            engine::ProceduralClips::Bob(SoldierTemplates::kMoveClip, 0.45f, 0.06f),
            engine::ProceduralClips::Lunge(SoldierTemplates::kAttackClip, 0.4f, 0.18f)};
}

void BuildSoldier(GameObject& root, TOWER_LEVEL eTowerLevel) {
    root.SetLayer(engine::Layer::IgnoreRaycast);
    auto& soldier = root.AddComponent<Soldier>();
    soldier.eTower = TOWER::soldier;
    soldier.eTowerLevel = eTowerLevel;
    soldier.vRight = kFacingRight;
    soldier.vLeft = kFacingLeft;
    soldier.m_aniIdie = SoldierTemplates::kIdleClip;
    soldier.m_aniMove = SoldierTemplates::kMoveClip;
    soldier.m_aniAttack = SoldierTemplates::kAttackClip;
    root.AddComponent<engine::CircleCollider2D>().SetRadius(kColliderRadius);
    engine::AudioSourceDef death;
    // Without this the death sound could play as soon as the soldier appears.
    death.playOnAwake = false;
    death.clip = engine::Resources::LoadAudioClip(SoldierTemplates::kDeathSound);
    soldier.m_auSoundDie = &root.AddComponent<engine::AudioSource>(death);

    GameObject& figure = root.CreateChild("Render");
    auto& sprite = figure.AddComponent<engine::SpriteRenderer>(std::string("soldier"));
    sprite.SetPivot(kFeetPivot);
    // The level serves as the index, and at() throws for a value outside 0 to 3 instead of reading
    // past the tints.
    sprite.SetColor(kArmourTints.at(static_cast<std::size_t>(eTowerLevel)));
    soldier.m_tranRender = &figure;
    soldier.m_animator = &figure.AddComponent<engine::Animator>(FigureClips());

    soldier._hpBar = &WorldBar::AddTo(root, kBarOffset, kBarLook);
}

void BuildBarracks(GameObject& root) {
    GameObject& circle = TowerTemplates::BuildBase(root);
    auto& barracks = root.AddComponent<TowerSoldier>();
    barracks.eTower = TOWER::tower_soldier;
    barracks.m_objCricleRange = &circle;
    // Indexes count from 0 but picture names from 1: index 0 holds "tower_soldier_1" and the path
    // of level_1, index 3 holds "tower_soldier_4" and the path of level_4.
    for (int i = 0; i < kLevels; ++i) {
        const auto index = static_cast<std::size_t>(i);
        barracks.LIST_TOWER_SPRITE[index] = "tower_soldier_" + std::to_string(i + 1);
        barracks.LIST_SOLDIER_TEMPLATE[index] =
            SoldierTemplates::TemplatePath(static_cast<TOWER_LEVEL>(i));
    }
    // Reads the first picture name, so it has to come after the loop that fills the list.
    barracks.sprTowerRender = &root.CreateChild("Render").AddComponent<engine::SpriteRenderer>(
        barracks.LIST_TOWER_SPRITE[0]);
}

}  // namespace

std::string SoldierTemplates::TemplatePath(TOWER_LEVEL eTowerLevel) {
    return "Soldiers/soldier_" + ToString(eTowerLevel);
}

void SoldierTemplates::RegisterAll() {
    for (int i = 0; i < kLevels; ++i) {
        const auto eTowerLevel = static_cast<TOWER_LEVEL>(i);
        // The level is captured by value because the builder runs later, when the loop variable is
        // gone.
        engine::RegisterTemplate(TemplatePath(eTowerLevel), [eTowerLevel](GameObject& root) {
            BuildSoldier(root, eTowerLevel);
        });
    }
    engine::RegisterTemplate(Tower::TemplatePath(TOWER::tower_soldier), BuildBarracks);
}

}  // namespace game
