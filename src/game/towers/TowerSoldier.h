#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/towers/Tower.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Soldier;

// The barracks: it trains soldiers of its own level and sends them to a rally
// point on the nearby road. Its roster has iNumberOfSoldier slots (no table column
// fills it, so a barracks of the shipped table trains none); every
// iTimeOfTranning seconds, the first time kFirstTraining after it first runs, each
// empty slot gets a new soldier. A stats reload (an upgrade) dismisses the roster;
// selling the barracks or switching it off dismisses it too.
class TowerSoldier : public Tower {
public:
    static constexpr const char* kTrainingTimer = "BornSoldier";
    static constexpr float kFirstTraining = 2.0f;
    // Road points strictly this close to the barracks may be its rally point.
    static constexpr float kRallyRadius = 3.0f;
    static constexpr const char* kRoadTag = "isRoad";
    // Each soldier's home lies up to this far from the rally point, on both axes.
    static constexpr float kRallySpread = 0.8f;
    static constexpr std::size_t kInitialSlots = 3;

    // A null slot is empty (its soldier was never trained, or has died).
    std::vector<engine::Ref<Soldier>> LIST_SOLDIER =
        std::vector<engine::Ref<Soldier>>(kInitialSlots);
    // The rally point: the last "isRoad" object found strictly within kRallyRadius;
    // the barracks' own position when there is none.
    engine::Vector2 _targetPos;
    LevelSprites LIST_TOWER_SPRITE;
    engine::Ref<engine::SpriteRenderer> sprTowerRender;
    // The soldier template of each level (TOWER_LEVEL index).
    std::array<std::string, 4> LIST_SOLDIER_TEMPLATE;

    // Fills every empty slot with a new soldier of the barracks' level.
    void BornSoldier();
    // After a paid upgrade: the training starts over at the new level's interval
    // (the upgrade's stats reload has just dismissed the roster).
    void UpgradeSoldier();

    void Init() override;
    void GetDataTowerConfig() override;
    // The level's picture, without a level-up effect.
    void SetTowerRender(int _level, bool _animate) override;
    void DestroyTower() override;

protected:
    void AfterUpgrade() override { UpgradeSoldier(); }

private:
    void StartTraining();
    void ChooseRallyPoint();
};

}  // namespace game
