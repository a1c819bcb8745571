#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/battle/EnemyKinds.h"
#include "game/battle/MapItems.h"
#include "game/foundation/ManagerInstance.h"
#include "game/foundation/Observable.h"
#include "game/services/SoundInGame.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Enemy;
class TheRoad;
class TheStartingWaveMark;

// The level controller: one per battle, on the root of the level template. It holds
// the battle's coins, hearts and wave counters and runs the waves strictly one after
// another: configure (show the marks of the wave's roads), start (from a mark's
// countdown or tap), spawn road by road from the enemy pool, and configure the next
// one when the last enemy of the wave has died or walked through.
class TheLevel : public engine::Component {
public:
    using ENEMY = TheEnumManager::ENEMY;
    using KIND_OF_MAPS = TheEnumManager::KIND_OF_MAPS;

    static constexpr float kFirstWaveDelay = 1.0f;   // battle start to the first marks
    static constexpr float kWaveStartDelay = 0.5f;   // mark hidden to spawning
    static constexpr float kFirstEnemyDelay = 0.5f;  // spawning to the first enemy
    static constexpr float kMinEnemyGap = 0.5f;      // between two enemies of a group
    static constexpr float kMaxEnemyGap = 2.0f;
    static constexpr float kGroupGap = 0.5f;  // after each group

    // The running level controller; none outside a battle, and none once the level
    // has become inactive.
    static TheLevel* Instance() { return ManagerInstance<TheLevel>::Slot().get(); }

    // Set by the designer in the level file.
    KIND_OF_MAPS eKindOfMap = KIND_OF_MAPS::GlassMap;
    std::int32_t iOriginalHeart = 10;
    std::int32_t iBasePriceForTowerPos = 25;
    std::int32_t iMAX_WAVE_CONFIG = 0;
    std::string OBJ_BOSS;  // template path of the last wave's boss; empty for none
    std::vector<ENEMY> LIST_CONFIG_ENEMY_FOR_LEVEL;
    engine::Ref<engine::GameObject> GROUP_ROADS;
    engine::Ref<engine::GameObject> GROUP_STARTING_MARK;

    // The battle's coins; every assignment tells the subscribers. The battle changes
    // them only through TrySpend and Earn.
    Observable<std::int32_t> iOriginalCoin;
    // Taken only through TakeHeart.
    std::int32_t iCurrentHeart = 0;
    // From 1 once the first wave is configured; iMAX_WAVE_CONFIG + 1 once the last
    // wave is cleared.
    std::int32_t iCurrentWave = 0;

    std::vector<engine::Ref<TheRoad>> LIST_THE_ROAD;
    std::vector<engine::Ref<TheStartingWaveMark>> LIST_STARTING_MARK;
    std::vector<engine::Ref<TheRoad>> LIST_ROAD_OF_THIS_WAVE;  // in road-slot order
    std::int32_t iNUM_OF_ROAD_OF_THIS_WAVE = 0;
    std::int32_t iTOTAL_GROUP_OF_EARCH_ONE_KIND_OF_ENEMY = 4;
    std::int32_t iTOTAL_ENEMY_IN_ONE_GROUP = 0;
    ENEMY ENEMY_OF_THIS_WAVE = ENEMY::enemy_bad;  // kind of the last slot started
    bool bIsStartingWave = false;  // a wave's spawning is under way (until a slot's routine ends)
    std::int32_t iTotalNumberEnemyOfWave = 0;  // not yet dead or through

    // Pays the price when the coins cover it; when not, posts CoinsShort and returns
    // false with the coins untouched.
    bool TrySpend(std::int32_t price);
    void Earn(std::int32_t coins);
    bool CanAfford(std::int32_t price) const { return iOriginalCoin.Value() >= price; }
    // An enemy walked through: one heart less, with its sound. The count is not held
    // at 0, so every enemy through an empty base still ends the battle.
    void TakeHeart();

    // Advances to the next wave and shows its marks.
    void ConfigWave();
    // Starts the configured wave kWaveStartDelay later. Every hidden mark asks; the
    // wave starts once.
    void StartNewWave();
    void NewWaveOnRoad();
    // One road slot's spawning: NumberOfGroup groups of _totalEnemyOfOneGroup, the
    // first _delaytime seconds after the start, then the boss of the last wave.
    engine::Routine BornEnemy(std::int32_t NumberOfGroup, std::int32_t _totalEnemyOfOneGroup,
                              ENEMY _eEnemy, engine::Ref<TheRoad> _road, float _delaytime);
    // An enemy of the wave died or completed its road.
    void CheckNewWave(Enemy& _enemy);
    void HideAllRoadMark();
    // The mark a road starting at _pos shows (NearestWaveMark); null for a level
    // without marks.
    TheStartingWaveMark* FindNeasestWaveMark(engine::Vector2 _pos) const;

    // The configured wave's kinds and sizes, as it spawns them. The kind of road slot
    // `slot`: wave w's first slot sends the list's kind at (w - 1) mod K, each further
    // slot the next one. Needs a non-empty kind list.
    ENEMY KindOfSlot(std::int32_t slot) const;
    std::int32_t EnemiesPerSlot() const {
        return iTOTAL_GROUP_OF_EARCH_ONE_KIND_OF_ENEMY * iTOTAL_ENEMY_IN_ONE_GROUP;
    }
    // The kind of the boss that closes each slot of the configured wave; none before
    // the last wave or in a level without a boss.
    std::optional<ENEMY> BossOfThisWave() const;
    // What a call of the configured wave pays now: the price share from wave 2 on,
    // however much countdown is left; none for the first wave.
    std::optional<std::int32_t> EarlyCallBonus() const;

    // A game sound, once, through the sound player.
    void PlaySound(SoundInGame sound);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildLayoutLists();
    void SpawnEnemy(ENEMY kind, const engine::Ref<TheRoad>& road);
    void SpawnBoss(const engine::Ref<TheRoad>& road);
    // One enemy of the wave is dealt with; the last one configures the next wave.
    void CountOffEnemy();

    // The wave whose start has been made: a mark hidden after its wave has started
    // (or before any wave is configured) must not start another.
    std::int32_t iStartedWave = 0;
};

}  // namespace game
