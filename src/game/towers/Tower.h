#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/BattleContext.h"
#include "game/battle/PoolItems.h"
#include "game/config/MyTowerData.h"
#include "game/config/TowerKinds.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BulletBezier;
class Enemy;

// The base of every tower kind, of the barracks and of the soldier. It owns the
// unit's kind and level, its private stats copy, its position and its target, and
// drives the unit with two repeating timers named after the operations they call:
// "FindCurrentEnemy" (at once, then every fAttackSpeed / 3) and "Attack" (after
// kFirstAttackDelay, then every fAttackSpeed). Kinds specialise the virtual
// operations; the placement board builds, upgrades and sells through this base.
//
// Tower templates are registered at "Towers/<TOWER name>" (TemplatePath), e.g.
// "Towers/tower_archer", "Towers/tower_rocket_laucher", "Towers/tower_soldier".
// Each root carries the kind's component (eTower set), a TheItems marker of kind
// Tower and a collider, so that a tap on it reaches the battle controller.
class Tower : public FieldTower {
public:
    using TOWER = TheEnumManager::TOWER;
    using TOWER_LEVEL = TheEnumManager::TOWER_LEVEL;
    using ITEMS_POOLING = TheEnumManager::ITEMS_POOLING;
    // One entry per level, indexed by TOWER_LEVEL.
    using LevelSprites = std::array<std::string, 4>;
    using LevelBodies = std::array<engine::Ref<engine::GameObject>, 4>;

    static constexpr const char* kFindTimer = "FindCurrentEnemy";
    static constexpr const char* kAttackTimer = "Attack";
    // Every attack is preceded by a search this much earlier.
    static constexpr float kFirstAttackDelay = 0.05f;
    // After an upgrade the search runs at this fixed interval, not fAttackSpeed / 3.
    static constexpr float kSearchIntervalAfterUpgrade = 0.5f;

    static std::string TemplatePath(TOWER eTower);

    TOWER eTower = TOWER::tower_archer;              // set on the template
    TOWER_LEVEL eTowerLevel = TOWER_LEVEL::level_1;  // level_1 on a new tower
    // z always equals y, so that units lower on the map are drawn in front.
    engine::Vector3 vCurrentPos;
    MyTowerData m_myTowerData;  // the private copy of the record of kind and level
    engine::Ref<Enemy> CURRENT_ENEMY;
    // The range circle child, scaled to fRange; null for units without one.
    engine::Ref<engine::GameObject> m_objCricleRange;
    // The child that carries the figures, pods and firing points: SetTowerRender
    // stands it on the level's deck, LIST_MOUNT_HEIGHT[level] above the footprint.
    // Null for units without one.
    engine::Ref<engine::GameObject> m_objMount;
    std::array<float, 4> LIST_MOUNT_HEIGHT{};

    // The target of the "Attack" timer: the virtual Attack with the current target
    // while the handle holds (a pooled enemy's ends as it retires; a retired boss
    // still exists, parked far away).
    void Attack();
    // Pays the next level from the battle's coins and restarts both timers; the
    // notice NotEnoughtCoin and nothing else when the coins do not reach the price.
    // Nothing at level_4.
    void UpgradeTower();
    // Refunds the reached level's iValueOfSell and destroys the tower.
    void SellTower();

    // Virtual operations, base behaviour in the comments.
    virtual void Init() {}  // nothing
    // Loads m_myTowerData: the record of (eTower, eTowerLevel), with the level written in.
    virtual void GetDataTowerConfig();
    // Scales the range circle (if any) to fRange and restarts its appearance.
    void ShowCircle() override;
    virtual void Attack(Enemy& /*_enemy*/) {}  // nothing
    // The nearest enemy of any kind strictly within fRange, or none.
    virtual void FindCurrentEnemy();
    virtual void SetTowerRender(int /*_level*/, bool /*_animate*/) {}  // nothing
    virtual void DestroyTower() {}  // nothing; runs on sale and when the unit goes inactive

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // Run last by a paid upgrade; the barracks upgrades its soldiers here.
    virtual void AfterUpgrade() {}

    // Keeps the copy of kind's record at eTowerLevel (the soldier reads the
    // tower_soldier rows); the copy stays as it was when the table has no such row.
    void LoadStatsOf(TOWER kind);
    // Moves the unit to (x, y, y): the depth rule.
    void PlaceAt(engine::Vector2 pos);
    engine::Vector2 CurrentPos2D() const { return {vCurrentPos.x, vCurrentPos.y}; }

    // The kinds that keep their target: it stays while it lies within fRange
    // (inclusive); otherwise the base search runs.
    void KeepOrFindTarget();
    // The common part of the kinds' level pictures: the mount on the level's deck,
    // and on an upgrade (animate) the "Effect_LevelUp" pool effect at the tower.
    void ShowLevel(int _level, bool _animate);
    // The tower picture of the level (the kinds with one picture).
    static void ShowLevelSprite(const engine::Ref<engine::SpriteRenderer>& render,
                                const LevelSprites& sprites, int _level);
    // Only the body of the level active (the kinds with one body per level).
    static void ShowLevelBody(const LevelBodies& bodies, int _level);
    // Activates a projectile of the pool at the start point (z 0) and launches it
    // on its arc at the target. Null when the pool gives none, or when the target
    // has retired: it waits far off the map, and the shot would fly there.
    BulletBezier* LaunchArcBullet(ITEMS_POOLING eItem, engine::Vector2 start, Enemy& target);
    // Takes the free object of a pool; null when the battle has none to give.
    static engine::GameObject* TakeFromPool(ITEMS_POOLING eItem);

private:
    void StartTimers(float searchInterval);
};

}  // namespace game
