#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/battle/EnemyKinds.h"
#include "game/foundation/ManagerInstance.h"

namespace game {

class Enemy;

// The battle's enemies, pooled by kind: one pool of kPoolSize per entry of the
// level's enemy list, built as soon as the object-pool manager and the level
// controller exist. Bosses are never pooled. One per battle scene.
class TheEnemyPooling : public engine::Component {
public:
    using ENEMY = TheEnumManager::ENEMY;

    static constexpr int kPoolSize = 10;

    struct KIND_OF_ENEMY {
        ENEMY eEnemy = ENEMY::enemy_bad;
        std::vector<engine::Ref<Enemy>> LIST_ENEMY;
    };

    static TheEnemyPooling* Instance() { return ManagerInstance<TheEnemyPooling>::Get(); }

    std::vector<KIND_OF_ENEMY> LIST_ENEMY_POOL;
    std::int32_t iTotalKindOfEnemy = 0;  // 0 until the pools are built

    // An inactive enemy of the kind, at (1000, 1000, 0); the caller activates and
    // sets it up. A busy pool grows by one. Null for a kind without a pool.
    Enemy* GetEnemy(ENEMY eEnemy);

    // Builds the pools of the kinds at once (the level's list, in order).
    void BuildPools(const std::vector<ENEMY>& kinds);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine BuildWhenReady();
    Enemy* CreateEnemy(ENEMY eEnemy);
};

}  // namespace game
