/*
 * Creates inactive enemies ahead of the waves and hands them out on request. Start launches a
 * coroutine that waits for the managers it needs, then BuildPools fills one list per kind.
 * GetEnemy reuses an inactive enemy or grows the list through CreateEnemy.
 */
#include "game/battle/TheEnemyPooling.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/Enemy.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"

namespace game {

void TheEnemyPooling::Awake() {
    ManagerInstance<TheEnemyPooling>::Claim(*this);
}

void TheEnemyPooling::Start() {
    StartCoroutine(BuildWhenReady());
}

engine::Routine TheEnemyPooling::BuildWhenReady() {
    // CreateEnemy takes its templates from this manager; building earlier would leave the pools
    // empty.
    co_await engine::WaitUntil{[] { return TheObjPoolingManager::Instance() != nullptr; }};
    co_await engine::WaitUntil{[] { return TheLevel::Instance() != nullptr; }};
    BuildPools(TheLevel::Instance()->LIST_CONFIG_ENEMY_FOR_LEVEL);
}

void TheEnemyPooling::BuildPools(const std::vector<ENEMY>& kinds) {
    for (const ENEMY eEnemy : kinds) {
        KIND_OF_ENEMY pool;
        pool.eEnemy = eEnemy;
        for (int i = 0; i < kPoolSize; ++i) {
            // A kind without a registered template yields null here, so its pool is still listed
            // but stays empty.
            if (Enemy* enemy = CreateEnemy(eEnemy)) {
                pool.LIST_ENEMY.push_back(engine::Ref<Enemy>::ForLife(enemy));
            }
        }
        LIST_ENEMY_POOL.push_back(std::move(pool));
    }
    iTotalKindOfEnemy = static_cast<std::int32_t>(LIST_ENEMY_POOL.size());
}

Enemy* TheEnemyPooling::GetEnemy(ENEMY eEnemy) {
    KIND_OF_ENEMY* lastOfKind = nullptr;
    for (KIND_OF_ENEMY& pool : LIST_ENEMY_POOL) {
        if (pool.eEnemy != eEnemy) {
            continue;
        }
        lastOfKind = &pool;
        for (const engine::Ref<Enemy>& ref : pool.LIST_ENEMY) {
            Enemy* enemy = ref.get();
            // Being inactive is the only sign that an enemy is free, so the caller must activate
            // it before asking again, or it gets the same one.
            if (enemy != nullptr && !enemy->gameObject().activeInHierarchy()) {
                return enemy;
            }
        }
    }
    if (lastOfKind == nullptr) {
        return nullptr;
    }
    // With all 10 enemies of a kind active, the eleventh request creates one. If the kind is
    // listed twice, the newcomer joins the later pool.
    Enemy* grown = CreateEnemy(eEnemy);
    if (grown != nullptr) {
        lastOfKind->LIST_ENEMY.push_back(engine::Ref<Enemy>::ForLife(grown));
    }
    return grown;
}

Enemy* TheEnemyPooling::CreateEnemy(ENEMY eEnemy) {
    const TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    const TheObjPoolingManager::ENEMY_TEMPLATE* entry =
        pools != nullptr ? pools->GetEnemy(eEnemy) : nullptr;
    if (entry == nullptr || !engine::HasTemplate(entry->objEnemy)) {
        return nullptr;
    }
    // A root object: the targeting query reads every enemy's world position several
    // times a second, and a root's is its own.
    engine::GameObject* object = engine::Instantiate(entry->objEnemy, Enemy::kRetiredPosition);
    // Switched off at once, so GetEnemy counts it as free.
    object->SetActive(false);
    object->JoinPool();
    return object->GetComponent<Enemy>();
}

}  // namespace game
