#pragma once

// Soldiers on a paused battle field: the enemies stand where a case puts them,
// while the soldiers walk and fight on game time.

#include <vector>

#include "support/EnemyBattleFixture.h"
#include "HeardSounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "game/towers/Soldier.h"
#include "game/towers/SoldierTemplates.h"

namespace test_fixtures {

// The battle sounds heard from its making on.
class BattleSounds {
public:
    explicit BattleSounds(testing_support::Harness& harness) : played(harness) {}

    HeardSounds played;
};

// A soldier of the level created at the point, before its first frame.
inline game::Soldier& CreateSoldier(
    engine::Vector2 at,
    game::TheEnumManager::TOWER_LEVEL level = game::TheEnumManager::TOWER_LEVEL::level_1) {
    engine::GameObject* object =
        engine::Instantiate(game::SoldierTemplates::TemplatePath(level), {at.x, at.y, at.y});
    return *object->GetComponent<game::Soldier>();
}

// Soldiers that are still in the scene and not dying.
inline std::vector<game::Soldier*> LivingSoldiers() {
    std::vector<game::Soldier*> found;
    for (engine::GameObject* root : engine::Runtime::Current().roots()) {
        game::Soldier* soldier = root->GetComponent<game::Soldier>();
        if (soldier != nullptr && !root->destroyRequested()) {
            found.push_back(soldier);
        }
    }
    return found;
}

}  // namespace test_fixtures
