#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyMove.h"
#include "game/battle/EnemyOpponent.h"
#include "game/battle/TheEnemyPooling.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/battle/TheRoad.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/foundation/TheGameStatusManager.h"
#include "support/Harness.h"

namespace test_fixtures {

// Counts the enemy notifications and the board refreshes.
class EnemyEventLog {
public:
    EnemyEventLog() {
        using game::EnemyEventID;
        game::TheEventManager::RegisterGetEnemyEvent(EnemyEventID::OnEnemyIsBorn,
                                                     {this, &EnemyEventLog::Born});
        game::TheEventManager::RegisterGetEnemyEvent(EnemyEventID::OnEnemyIsDetroyedOnRoad,
                                                     {this, &EnemyEventLog::Destroyed});
        game::TheEventManager::RegisterGetEnemyEvent(EnemyEventID::OnEnemyCompletedRoad,
                                                     {this, &EnemyEventLog::Completed});
        game::TheEventManager::RegisterEvent(game::EventID::UPDATE_BOARD_INFO,
                                             {this, &EnemyEventLog::BoardRefreshed});
    }
    EnemyEventLog(const EnemyEventLog&) = delete;
    EnemyEventLog& operator=(const EnemyEventLog&) = delete;

    int born = 0;
    int destroyed = 0;
    int completed = 0;
    int boardRefreshes = 0;

private:
    void Born(game::Enemy&) { ++born; }
    void Destroyed(game::Enemy&) { ++destroyed; }
    void Completed(game::Enemy&) { ++completed; }
    void BoardRefreshed() { ++boardRefreshes; }
};

// A soldier as the enemy sees it: a position and the blows it took.
class FakeSoldier : public engine::Component, public game::EnemyOpponent {
public:
    engine::Vector2 GetCurrentPos() const override { return transform().position(); }
    void ReduceHP(std::int32_t _damage) override { blows.push_back(_damage); }

    std::vector<std::int32_t> blows;
};

// A running battle without waves: the booted game, the object-pool manager, a level
// controller with the given roads (wave 1 of 20, no wave ever configured by
// itself) and the enemy pools of its kinds. Enemies are spawned as the wave
// spawner does.
class EnemyBattle {
public:
    using ENEMY = game::TheEnumManager::ENEMY;
    using GAME_STATUS = game::TheGameStatusManager::GAME_STATUS;

    explicit EnemyBattle(std::vector<std::vector<engine::Vector2>> roads = {{{-8.0f, 0.0f},
                                                                             {8.0f, 0.0f}}},
                         std::vector<ENEMY> kinds = {ENEMY::enemy_bad}) {
        harness.Frames(1);  // the tables and the player record
        engine::GameObject::Create("TheObjPoolingManager")
            .AddComponent<game::TheObjPoolingManager>();
        engine::GameObject::Create("TheEnemyPooling").AddComponent<game::TheEnemyPooling>();
        BuildLevel(roads, kinds);
        // The level starts, the pools fill, the enemy pools follow the level.
        harness.AdvanceUntil([this] { return EnemyPools().iTotalKindOfEnemy > 0; }, 1.0f);
        level->CancelInvoke("ConfigWave");
        level->iCurrentWave = 1;
    }

    game::TheObjPoolingManager& Pools() const { return *game::TheObjPoolingManager::Instance(); }
    game::TheEnemyPooling& EnemyPools() const { return *game::TheEnemyPooling::Instance(); }
    game::TheDataManager& Data() const { return *game::TheDataManager::Instance(); }
    // The first item of that pool that shows; null while none does.
    engine::GameObject* ActiveEffect(game::TheEnumManager::ITEMS_POOLING kind) const {
        for (const auto& item : Pools().GetObj(kind).Array) {
            if (item && item->activeInHierarchy()) {
                return item.get();
            }
        }
        return nullptr;
    }

    // Taken from its pool, activated, put on the road and set up.
    game::Enemy& Spawn(ENEMY kind = ENEMY::enemy_bad, std::size_t road = 0) {
        game::Enemy* enemy = EnemyPools().GetEnemy(kind);
        enemy->gameObject().SetActive(true);
        enemy->m_EnemyMove->SetRoad(level->LIST_THE_ROAD.at(road).get());
        enemy->SetStatus(game::Enemy::STATUS::Init);
        return *enemy;
    }

    // Spawned, past its first frame and its immunity, standing at the point: the
    // battle is paused, so nobody walks.
    game::Enemy& StandingAt(engine::Vector2 point, ENEMY kind = ENEMY::enemy_bad) {
        game::Enemy& enemy = Spawn(kind);
        harness.Advance(game::Enemy::kImmunitySeconds + 0.1f);
        game::TheGameStatusManager::SetGameStatus(GAME_STATUS::Pausing);
        enemy.transform().SetPosition({point.x, point.y, point.y});
        return enemy;
    }

    // A set-up outside a pool, as for a boss.
    game::Enemy& Instantiate(ENEMY kind, engine::Vector2 point) {
        engine::GameObject* object =
            engine::Instantiate("Enemies/" + game::ToString(kind), {point.x, point.y, point.y});
        return *object->GetComponent<game::Enemy>();
    }

    int LiveEntries(const game::Enemy& enemy) const {
        const auto& live = Pools().LIST_ENEMY_IN_GAMEPLAY;
        return static_cast<int>(std::count_if(
            live.begin(), live.end(), [&](const auto& ref) { return ref.get() == &enemy; }));
    }

    testing_support::Harness harness;
    EnemyEventLog events;
    engine::Ref<game::TheLevel> level;

private:
    void BuildLevel(const std::vector<std::vector<engine::Vector2>>& roads,
                    const std::vector<ENEMY>& kinds) {
        engine::Runtime::BuildScope scope(harness.runtime());
        engine::GameObject& root = engine::GameObject::Create("Level");
        engine::GameObject& group = root.CreateChild("ROADS");
        for (const auto& points : roads) {
            engine::GameObject& road = group.CreateChild("Road");
            for (const engine::Vector2 point : points) {
                road.CreateChild("Point").transform().SetPosition({point.x, point.y, 0.0f});
            }
            road.AddComponent<game::TheRoad>();
        }
        auto& controller = root.AddComponent<game::TheLevel>();
        controller.iMAX_WAVE_CONFIG = 20;
        controller.LIST_CONFIG_ENEMY_FOR_LEVEL = kinds;
        controller.GROUP_ROADS = &group;
        level = &controller;
    }
};

}  // namespace test_fixtures
