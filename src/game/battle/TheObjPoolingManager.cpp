/*
 * Keeps reusable scene objects in pools, looks up templates by kind and answers range queries over
 * the live enemies. The constructor fills the tables, Awake gives the pools their parent object,
 * and Start lets the scene raise the sizes before it creates the objects. After that GetObj or
 * GetPoolOf finds a pool and GetItem hands out an inactive object or makes one more. The
 * live-enemy list is separate from the pools and changes only through the add and remove calls in
 * this code.
 */
#include "game/battle/TheObjPoolingManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyTemplates.h"
#include "game/battle/PoolEffectTemplates.h"

namespace game {

namespace {

using ENEMY_KIND = TheEnumManager::ENEMY_KIND;

// An enemy with neither flag set is matched by All alone.
bool Accepts(ENEMY_KIND filter, const EnemyData& data) {
    switch (filter) {
        case ENEMY_KIND::All:
            return true;
        case ENEMY_KIND::Airforce:
            return data.bIsAirForece;
        case ENEMY_KIND::Infantry:
            return data.bIsInfantry;
    }
    return false;
}

// GetTower returns a reference, so the empty answer must be an object that outlives the call.
const std::string kNoTemplate;

}  // namespace

engine::GameObject* TheObjPoolingManager::OBJ_POOLING::GetItem() {
    // Tested first, because the growth below would otherwise give a pool of size 0 its first
    // object.
    if (iNumberOfArray == 0) {
        return nullptr;
    }
    for (const engine::Ref<engine::GameObject>& ref : Array) {
        engine::GameObject* item = ref.get();
        // Being inactive is the only sign that an object is free. A caller must activate what it
        // got before asking again, or the next call returns the same object.
        if (item != nullptr && !item->activeInHierarchy()) {
            return item;
        }
    }
    engine::GameObject* grown = CreateOne();
    if (grown != nullptr) {
        // CreateOne has already added the object to Array, so the size follows: with 5 busy
        // objects the sixth is made and the size becomes 6.
        ++iNumberOfArray;
    }
    return grown;
}

void TheObjPoolingManager::OBJ_POOLING::EnsureAtLeast(std::int32_t count) {
    // The size only ever rises here; asking for fewer than the pool has changes nothing.
    iNumberOfArray = std::max(iNumberOfArray, count);
    if (owner_) {
        Fill();
    }
}

void TheObjPoolingManager::OBJ_POOLING::Fill() {
    while (static_cast<std::int32_t>(Array.size()) < iNumberOfArray) {
        // Without this exit a pool whose template is missing would loop forever, since Array would
        // never reach the size.
        if (CreateOne() == nullptr) {
            return;
        }
    }
}

engine::GameObject* TheObjPoolingManager::OBJ_POOLING::CreateOne() {
    if (objTemplate.empty() || !engine::HasTemplate(objTemplate)) {
        return nullptr;
    }
    engine::GameObject* item = engine::Instantiate(objTemplate, {}, {}, owner_.get());
    // Deactivated at once, so that GetItem sees the new object as free.
    item->SetActive(false);
    item->JoinPool();
    Array.push_back(engine::Ref<engine::GameObject>::ForLife(item));
    return item;
}

TheObjPoolingManager::TheObjPoolingManager() : LIST_ENEMY(BuildEnemyList()) {
    for (std::int32_t i = 0; i < EnumCount<TOWER>(); ++i) {
        const auto eTower = static_cast<TOWER>(i);
        // Leaving soldier out means a position in LIST_TOWER need not equal the TOWER value, which
        // is why GetTower searches. A request for soldier gets the first entry.
        if (eTower != TOWER::soldier) {
            LIST_TOWER.push_back({eTower, TowerTemplatePath(eTower)});
        }
    }
    // The order matters: GetObj uses the enum value as the index into this list.
    for (std::int32_t i = 0; i < EnumCount<ITEMS_POOLING>(); ++i) {
        const auto eItem = static_cast<ITEMS_POOLING>(i);
        OBJ_POOLING pool;
        pool.eItem = eItem;
        pool.objTemplate = PoolEffectTemplates::TemplatePath(eItem);
        pool.iNumberOfArray = PoolEffectTemplates::DefaultPoolSize(eItem);
        LIST_OBJ_POOLING.push_back(std::move(pool));
    }
}

std::vector<TheObjPoolingManager::ENEMY_TEMPLATE> TheObjPoolingManager::BuildEnemyList() {
    std::vector<ENEMY_TEMPLATE> list;
    for (std::int32_t i = 0; i < EnumCount<ENEMY>(); ++i) {
        const auto eEnemy = static_cast<ENEMY>(i);
        // GetEnemy indexes the list by enum value, which holds only while the bosses come after
        // all ordinary kinds in ENEMY.
        if (!TheEnumManager::IsBoss(eEnemy)) {
            list.push_back(
                {std::string(ToString(eEnemy)), eEnemy, EnemyTemplates::TemplatePath(eEnemy)});
        }
    }
    return list;
}

void TheObjPoolingManager::Awake() {
    if (!ManagerInstance<TheObjPoolingManager>::Claim(*this)) {
        return;
    }
    for (OBJ_POOLING& pool : LIST_OBJ_POOLING) {
        pool.owner_ = &gameObject();
    }
}

void TheObjPoolingManager::Start() {
    // Runs before the loop below. The pools have an owner since Awake, so EnsureAtLeast creates
    // its objects immediately and Fill only adds what is still lacking.
    if (sizeForLevel) {
        sizeForLevel(*this);
    }
    for (OBJ_POOLING& pool : LIST_OBJ_POOLING) {
        // Set again for pools put into the list after Awake, which have no owner yet.
        pool.owner_ = &gameObject();
        pool.Fill();
    }
}

TheObjPoolingManager::OBJ_POOLING& TheObjPoolingManager::GetObj(ITEMS_POOLING eItem) {
    // A value outside the list throws std::out_of_range.
    return LIST_OBJ_POOLING.at(static_cast<std::size_t>(eItem));
}

TheObjPoolingManager::OBJ_POOLING& TheObjPoolingManager::GetPoolOf(const std::string& objTemplate) {
    // A new entry is made only for an unknown path. References into a std::map stay valid when
    // other entries are added, so a caller may keep the returned pool.
    const auto [entry, made] = templatePools_.try_emplace(objTemplate);
    OBJ_POOLING& pool = entry->second;
    if (made) {
        pool.objTemplate = objTemplate;
        // A size of 1 also lets GetItem grow the pool, which it refuses at 0.
        pool.iNumberOfArray = 1;
        pool.owner_ = &gameObject();
        pool.Fill();
    }
    return pool;
}

const std::string& TheObjPoolingManager::GetTower(TOWER eTower) const {
    const auto found =
        std::find_if(LIST_TOWER.begin(), LIST_TOWER.end(),
                     [eTower](const TOWER_POOLING& t) { return t.eTower == eTower; });
    if (found != LIST_TOWER.end()) {
        return found->objTower;
    }
    return LIST_TOWER.empty() ? kNoTemplate : LIST_TOWER.front().objTower;
}

const TheObjPoolingManager::ENEMY_TEMPLATE* TheObjPoolingManager::GetEnemy(ENEMY eEnemy) const {
    const auto index = static_cast<std::size_t>(eEnemy);
    return index < LIST_ENEMY.size() ? &LIST_ENEMY[index] : nullptr;
}

const std::string& TheObjPoolingManager::GetTowerPosObj(KIND_OF_MAPS eKindOfMap) const {
    // Every map other than SnowLand gets the GlassMaps template.
    return eKindOfMap == KIND_OF_MAPS::SnowLand ? objTowerPos_OfSnowMaps : objTowerPos_OfGlassMaps;
}

void TheObjPoolingManager::AddToEnemylistGameplay(Enemy& _enemy) {
    LIST_ENEMY_IN_GAMEPLAY.emplace_back(&_enemy);
}

void TheObjPoolingManager::RemoveEnemyFormListGameplay(Enemy& _enemy) {
    const auto found =
        std::find_if(LIST_ENEMY_IN_GAMEPLAY.begin(), LIST_ENEMY_IN_GAMEPLAY.end(),
                     [&_enemy](const engine::Ref<Enemy>& ref) { return ref.get() == &_enemy; });
    if (found != LIST_ENEMY_IN_GAMEPLAY.end()) {
        // One entry goes per call, so an enemy listed twice can still be targeted until it is
        // removed a second time.
        LIST_ENEMY_IN_GAMEPLAY.erase(found);
    }
}

Enemy* TheObjPoolingManager::FindNearestEnemy(engine::Vector2 _fromPos, float _range,
                                              ENEMY_KIND eKindOfEnemy) const {
    Enemy* best = nullptr;
    float limit = _range;
    for (const engine::Ref<Enemy>& ref : LIST_ENEMY_IN_GAMEPLAY) {
        Enemy* enemy = ref.get();
        if (enemy == nullptr) {
            continue;
        }
        const float distance = engine::Vector2::Distance(_fromPos, enemy->CurrentPos());
        // The limit shrinks with each hit. With a range of 5 and enemies at 4, 3 and 3, the second
        // is returned: the third is not closer than 3. The filter is part of the same test, so an
        // enemy of the wrong kind never shrinks the limit.
        if (distance < limit && Accepts(eKindOfEnemy, enemy->m_enemyData)) {
            best = enemy;
            limit = distance;
        }
    }
    return best;
}

}  // namespace game
