#pragma once

// A battle field without the battle controller: the pools and one level built from a
// definition written in the test, so that each case states its own layout.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyMove.h"
#include "game/battle/LevelDefinition.h"
#include "game/battle/LevelTemplates.h"
#include "game/battle/TheEnemyPooling.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/battle/TheRoad.h"
#include "game/battle/TheStartingWaveMark.h"
#include "support/Battles.h"
#include "support/Harness.h"

namespace level_test {

using ENEMY = game::TheEnumManager::ENEMY;

inline constexpr std::int32_t kLethalDamage = 1'000'000;
inline constexpr float kFrame = 1.0f / 60.0f;

// One road per start point, each running `length` units to the right of its start
// (0: a road of that one point, walked through at once), with its mark right on that
// start.
inline game::LevelDefinition FixtureLevel(const std::vector<engine::Vector2>& roadStarts,
                                          std::vector<ENEMY> kinds, std::int32_t waves,
                                          float length = 6.0f) {
    game::LevelDefinition level;
    level.iOriginalHeart = 1000;
    level.iBasePriceForTowerPos = 100;
    level.iMAX_WAVE_CONFIG = waves;
    level.LIST_CONFIG_ENEMY_FOR_LEVEL = std::move(kinds);
    for (const engine::Vector2 start : roadStarts) {
        level.ROADS.push_back({start});
        if (length > 0.0f) {
            level.ROADS.back().push_back(start + engine::Vector2(length, 0.0f));
        }
        level.MARK_GROUP.push_back({start});
    }
    return level;
}

class LevelTestScene {
public:
    // Boots the game and opens a field with the level.
    explicit LevelTestScene(game::LevelDefinition level)
        : harness_(std::make_unique<testing_support::Harness>()) {
        harness_->Frames(1);  // the data manager reads the tables
        game::LevelTemplates::Register("Levels/LEVEL_FIXTURE", std::move(level));
        engine::SceneManager::Register("LevelTest", [] {
            engine::GameObject::Create("TheObjPoolingManager")
                .AddComponent<game::TheObjPoolingManager>();
            engine::GameObject::Create("TheEnemyPooling").AddComponent<game::TheEnemyPooling>();
            engine::Instantiate("Levels/LEVEL_FIXTURE");
        });
        harness_->LoadScene("LevelTest");
    }

    testing_support::Harness& harness() { return *harness_; }

    static game::TheLevel& Level() { return testing_support::RunningLevel(); }

    static game::TheStartingWaveMark& Mark(std::size_t index) {
        return *Level().LIST_STARTING_MARK.at(index);
    }

    static std::vector<std::size_t> ShownMarks() {
        std::vector<std::size_t> shown;
        const auto& marks = Level().LIST_STARTING_MARK;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (marks[i]->gameObject().activeInHierarchy()) {
                shown.push_back(i);
            }
        }
        return shown;
    }

    void TapMark(std::size_t index) {
        const engine::Vector2 at = Mark(index).transform().position();
        harness_->TapWorld(at.x, at.y);
    }

    // Lets the level configure its first wave as wave `wave` (waves before it count
    // as played), instead of playing through them.
    static void SkipToWave(std::int32_t wave) { Level().iCurrentWave = wave - 1; }

    static std::vector<engine::Ref<game::Enemy>> LiveEnemies() {
        return game::TheObjPoolingManager::Instance()->LIST_ENEMY_IN_GAMEPLAY;
    }

    // The index of the enemy's road in the level's road list.
    static int RoadOf(const game::Enemy& enemy) {
        const auto& roads = Level().LIST_THE_ROAD;
        const engine::Ref<game::TheRoad> road = enemy.m_EnemyMove->m_theRoad;
        return static_cast<int>(std::find(roads.begin(), roads.end(), road) - roads.begin());
    }

    // A tower that never misses: every enemy past its first-second immunity dies.
    static void KillEveryEnemyInReach() {
        for (const engine::Ref<game::Enemy>& enemy : LiveEnemies()) {
            if (enemy) {
                enemy->ReduceHP(kLethalDamage);
            }
        }
    }

private:
    std::unique_ptr<testing_support::Harness> harness_;
};

}  // namespace level_test
