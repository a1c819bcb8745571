#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/EnemyKinds.h"
#include "game/battle/MapItems.h"
#include "game/battle/PoolItems.h"
#include "game/config/TowerKinds.h"
#include "game/foundation/ManagerInstance.h"

namespace engine {
class GameObject;
}

namespace game {

class Enemy;

// The battle's pools of effects and projectiles, its tables of templates, and the
// live-enemy list with the game's one targeting question: the nearest enemy within
// a range. One per battle scene. Templates are resource paths; an empty path is a
// template the battle does not have.
//
// A pooled object is handed out inactive; the caller places and activates it, and
// it returns to its pool by deactivating itself (most carry a TimeLife).
class TheObjPoolingManager : public engine::Component {
public:
    using ITEMS_POOLING = TheEnumManager::ITEMS_POOLING;
    using TOWER = TheEnumManager::TOWER;
    using ENEMY = TheEnumManager::ENEMY;
    using ENEMY_KIND = TheEnumManager::ENEMY_KIND;
    using KIND_OF_MAPS = TheEnumManager::KIND_OF_MAPS;

    struct TOWER_POOLING {
        TOWER eTower = TOWER::tower_archer;
        std::string objTower;
    };

    // One entry of LIST_ENEMY.
    struct ENEMY_TEMPLATE {
        std::string strNameEnemy;
        ENEMY eEnemy = ENEMY::enemy_bad;
        std::string objEnemy;
    };

    // One pool. Its objects are children of the manager's object; an object is free
    // while it is not active in the scene. A pool of size 0 never yields anything.
    class OBJ_POOLING {
    public:
        ITEMS_POOLING eItem = ITEMS_POOLING::Bullet_TowerStone;
        std::string objTemplate;
        std::int32_t iNumberOfArray = 0;
        std::vector<engine::Ref<engine::GameObject>> Array;

        // The first free object, in array order; when every one is busy the pool
        // grows by one. Null for a pool of size 0 (or without a template).
        engine::GameObject* GetItem();
        // Grows the pool to at least count objects; a pool already in the scene makes
        // them now, one that is not yet makes them when the battle starts.
        void EnsureAtLeast(std::int32_t count);

    private:
        friend class TheObjPoolingManager;
        // Fills Array up to iNumberOfArray.
        void Fill();
        engine::GameObject* CreateOne();

        engine::Ref<engine::GameObject> owner_;
    };

    static TheObjPoolingManager* Instance() { return ManagerInstance<TheObjPoolingManager>::Get(); }

    // Filled with the game's templates and pool sizes; a scene may change them
    // before the first frame.
    TheObjPoolingManager();

    std::vector<TOWER_POOLING> LIST_TOWER;
    // Entry i is the ordinary kind of value i (0-32); bosses are never pooled.
    std::vector<ENEMY_TEMPLATE> LIST_ENEMY;
    // Entry i is the pool of ITEMS_POOLING value i.
    std::vector<OBJ_POOLING> LIST_OBJ_POOLING;

    std::string objSkill_MineOfRoad;
    std::string objSkill_BoomFromSky;
    std::string objSkill_PondOfPoison;
    std::string objSkill_Reinforcements_2Mans;
    std::string objSkill_Reinforcements_3Mans;
    std::string objTowerPos_OfGlassMaps;
    std::string objTowerPos_OfSnowMaps;
    std::string objCoinGift;

    // The enemies between their set-up and their retirement, in set-up order. An
    // enemy may stand in it twice (the first life of a pooled enemy).
    std::vector<engine::Ref<Enemy>> LIST_ENEMY_IN_GAMEPLAY;

    // Set by the scene: grows the pools to what the level can keep busy. Called as
    // the battle starts, once the level is loaded, before the pools fill.
    std::function<void(TheObjPoolingManager&)> sizeForLevel;

    // Entry at the value; the pools are indexed by ITEMS_POOLING.
    OBJ_POOLING& GetObj(ITEMS_POOLING eItem);
    // The pool of a template that no ITEMS_POOLING value names (the poison flask's
    // pond), made with one object at the first request; it grows like the others.
    OBJ_POOLING& GetPoolOf(const std::string& objTemplate);
    // The first entry of the kind; the first entry when none matches (empty when
    // the list is).
    const std::string& GetTower(TOWER eTower) const;
    // Null for a kind past the list (a boss).
    const ENEMY_TEMPLATE* GetEnemy(ENEMY eEnemy) const;
    const std::string& GetTowerPosObj(KIND_OF_MAPS eKindOfMap) const;

    // No check for duplicates.
    void AddToEnemylistGameplay(Enemy& _enemy);
    // Removes the first occurrence, if any.
    void RemoveEnemyFormListGameplay(Enemy& _enemy);

    // The nearest enemy strictly closer than _range whose kind the filter accepts
    // (All; Airforce: flying; Infantry: walking); among equally near ones the one
    // earlier in the live-enemy list. Null when there is none.
    Enemy* FindNearestEnemy(engine::Vector2 _fromPos, float _range, ENEMY_KIND eKindOfEnemy) const;

    // The enemy template folder's list: every kind whose name has no "boss", in
    // ENEMY order.
    static std::vector<ENEMY_TEMPLATE> BuildEnemyList();

protected:
    void Awake() override;
    void Start() override;

private:
    std::map<std::string, OBJ_POOLING> templatePools_;
};

}  // namespace game
