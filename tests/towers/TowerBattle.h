#pragma once

#include <string>
#include <vector>

#include "support/EnemyBattleFixture.h"
#include "HeardSounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/foundation/TheEventManager.h"
#include "game/services/SoundInGame.h"
#include "game/towers/Tower.h"
#include "game/ui/NoteID.h"

namespace test_fixtures {

// The battle of EnemyBattle with towers built from their templates, the sounds heard
// and the notices of coins short that the level posts (the notice popup belongs to
// the HUD, which this battle has not).
class TowerBattle : public EnemyBattle {
public:
    using TOWER = game::TheEnumManager::TOWER;
    using TOWER_LEVEL = game::TheEnumManager::TOWER_LEVEL;
    using ITEMS_POOLING = game::TheEnumManager::ITEMS_POOLING;

    explicit TowerBattle(std::vector<ENEMY> kinds = {ENEMY::enemy_fat_man,
                                                     ENEMY::enemy_flying_wood})
        : EnemyBattle({{{-8.0f, 0.0f}, {8.0f, 0.0f}}}, std::move(kinds)) {
        game::TheEventManager::CoinsShort().Subscribe({this, &TowerBattle::CoinsShort});
    }
    ~TowerBattle() {
        game::TheEventManager::CoinsShort().Unsubscribe({this, &TowerBattle::CoinsShort});
    }
    TowerBattle(const TowerBattle&) = delete;
    TowerBattle& operator=(const TowerBattle&) = delete;

    // Built where a placement stood; its first frame has run (timers started).
    template <class Kind = game::Tower>
    Kind& Build(TOWER kind, engine::Vector2 at) {
        engine::GameObject* object =
            engine::Instantiate(game::Tower::TemplatePath(kind), {at.x, at.y, 0.0f});
        Kind* tower = object->GetComponent<Kind>();
        harness.Frames(1);
        return *tower;
    }

    // Paid upgrades up to the level, with exactly the coins each one costs.
    void UpgradeTo(game::Tower& tower, TOWER_LEVEL level) {
        while (tower.eTowerLevel < level) {
            SetCoins(tower.m_myTowerData.iPriceToUpgrade);
            tower.UpgradeTower();
        }
    }

    void SetCoins(std::int32_t coins) { level->iOriginalCoin.SetValue(coins); }
    std::int32_t Coins() const { return level->iOriginalCoin.Value(); }

    int ActiveInPool(ITEMS_POOLING eItem) const {
        int active = 0;
        for (const auto& item : Pools().GetObj(eItem).Array) {
            active += item && item->activeInHierarchy() ? 1 : 0;
        }
        return active;
    }

    int Played(game::SoundInGame sound) const { return sounds.Count(sound); }

    HeardSounds sounds{harness};
    std::vector<game::NoteID> notes;

private:
    // The HUD shows this note on the same event.
    void CoinsShort() { notes.push_back(game::NoteID::NotEnoughtCoin); }
};

}  // namespace test_fixtures
