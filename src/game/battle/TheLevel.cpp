/*
 * Drives the battle as a loop that closes through the wave marks and the enemy events. ConfigWave
 * raises the wave counter, picks the roads and shows their marks; a mark being hidden leads back
 * through StartNewWave to NewWaveOnRoad, which starts one BornEnemy routine per road slot. Those
 * routines add to iTotalNumberEnemyOfWave, the enemy events take from it, and reaching 0 calls
 * ConfigWave again. The ManagerInstance slot decides which level object is live, so the lifecycle
 * methods check it before they touch shared state.
 */
#include "game/battle/TheLevel.h"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyMove.h"
#include "game/battle/EnemyTemplates.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/battle/NearestWaveMark.h"
#include "game/battle/TheEnemyPooling.h"
#include "game/battle/TheRoad.h"
#include "game/battle/TheStartingWaveMark.h"
#include "game/battle/WaveShape.h"
#include "game/foundation/SaturatingMath.h"
#include "game/foundation/TheEventManager.h"
#include "game/foundation/TheGameStatusManager.h"
#include "game/services/TheSound.h"

namespace game {

namespace {

using GAME_STATUS = TheGameStatusManager::GAME_STATUS;

// Coordinate given to a mark that no longer exists, so that its place in the list of positions
// stays filled.
constexpr float kFarAway = 1.0e9f;

}  // namespace

void TheLevel::Awake() {
    // Only one level per scene: a second one removes itself.
    if (ManagerInstance<TheLevel>::Slot() && ManagerInstance<TheLevel>::Slot().get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    // The slot is taken before the marks are set up, because a mark reaches the level through
    // Instance() when it is hidden.
    ManagerInstance<TheLevel>::Slot() = this;
    BuildLayoutLists();
}

void TheLevel::BuildLayoutLists() {
    if (GROUP_ROADS) {
        for (engine::Transform* child : GROUP_ROADS->transform().children()) {
            if (auto* road = child->gameObject().GetComponent<TheRoad>()) {
                LIST_THE_ROAD.emplace_back(road);
            }
        }
    }
    if (GROUP_STARTING_MARK) {
        for (engine::Transform* child : GROUP_STARTING_MARK->transform().children()) {
            if (auto* mark = child->gameObject().GetComponent<TheStartingWaveMark>()) {
                // The index equals the mark's position in LIST_STARTING_MARK, so it must be read
                // before the mark is added.
                mark->iIndex = static_cast<std::int32_t>(LIST_STARTING_MARK.size());
                LIST_STARTING_MARK.emplace_back(mark);
                // Init hides the mark. Should that already ask for a wave start, the request comes
                // to nothing: iCurrentWave is still 0 and NewWaveOnRoad refuses it.
                mark->Init();
            }
        }
    }
}

void TheLevel::OnEnable() {
    // A duplicate must not subscribe, or every enemy would be counted off twice. OnEnable does not
    // take the slot back, so a level that gave it up in OnDisable does not subscribe again here.
    if (ManagerInstance<TheLevel>::Slot().get() != this) {
        return;
    }
    TheEventManager::RegisterGetEnemyEvent(EnemyEventID::OnEnemyCompletedRoad,
                                           {this, &TheLevel::CheckNewWave});
    TheEventManager::RegisterGetEnemyEvent(EnemyEventID::OnEnemyIsDetroyedOnRoad,
                                           {this, &TheLevel::CheckNewWave});
}

void TheLevel::Start() {
    if (ManagerInstance<TheLevel>::Slot().get() != this) {
        return;  // a duplicate, destroyed at the end of the frame
    }
    // Hearts and coins are set before the events below are posted, so that a subscriber reading
    // the level sees the opening values.
    iCurrentHeart = iOriginalHeart;
    iOriginalCoin.SetValue(iBasePriceForTowerPos);
    TheEventManager::PostEvent(EventID::START_WAVE);
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
    TheEventManager::EventGameStart(0);
    TheGameStatusManager::SetGameStatus(GAME_STATUS::Playing);
    LIST_ROAD_OF_THIS_WAVE.clear();
    Invoke("ConfigWave", kFirstWaveDelay, [this] { ConfigWave(); });
}

void TheLevel::OnDisable() {
    // Only the owner empties the slot; a duplicate on its way out must leave the first level
    // registered. Once it is empty, marks hidden later find no level and start nothing.
    if (ManagerInstance<TheLevel>::Slot().get() == this) {
        ManagerInstance<TheLevel>::Slot() = nullptr;
    }
    StopAllCoroutines();
    TheEventManager::RemoveEnemyEvent(EnemyEventID::OnEnemyCompletedRoad,
                                      {this, &TheLevel::CheckNewWave});
    TheEventManager::RemoveEnemyEvent(EnemyEventID::OnEnemyIsDetroyedOnRoad,
                                      {this, &TheLevel::CheckNewWave});
}

void TheLevel::OnDestroy() {
    StopAllCoroutines();
}

void TheLevel::ConfigWave() {
    // The counter moves before the limit is tested. With a limit of 10, clearing wave 10 leaves it
    // at 11, which NewWaveOnRoad also refuses, so no further wave can begin.
    iCurrentWave += 1;
    const std::int32_t wave = iCurrentWave;
    if (wave > iMAX_WAVE_CONFIG) {
        return;
    }
    const WaveShape shape = WaveShape::ForWave(wave);
    iNUM_OF_ROAD_OF_THIS_WAVE = shape.iRoadSlots;
    iTOTAL_GROUP_OF_EARCH_ONE_KIND_OF_ENEMY = WaveShape::kGroups;
    iTOTAL_ENEMY_IN_ONE_GROUP = shape.iEnemiesPerGroup;

    LIST_ROAD_OF_THIS_WAVE.clear();
    const auto roads = static_cast<std::int32_t>(LIST_THE_ROAD.size());
    // The modulo below needs at least one road. Without roads no mark is shown either, so the
    // level stays at this wave.
    if (roads == 0) {
        return;
    }
    for (std::int32_t slot = 0; slot < iNUM_OF_ROAD_OF_THIS_WAVE; ++slot) {
        // Adding the wave number rotates the roads. With 3 roads and 2 slots, wave 1 uses roads 1
        // and 2, and wave 2 uses roads 2 and 0. When there are more slots than roads, a road
        // appears more than once: 3 slots on 2 roads in wave 1 give 1, 0, 1.
        LIST_ROAD_OF_THIS_WAVE.push_back(
            LIST_THE_ROAD[static_cast<std::size_t>((slot + wave) % roads)]);
    }
    for (const engine::Ref<TheRoad>& road : LIST_ROAD_OF_THIS_WAVE) {
        if (!road) {
            continue;
        }
        if (TheStartingWaveMark* mark = FindNeasestWaveMark(road->FirstPos())) {
            // Activation comes first because the mark's OnEnable resets its countdown, and
            // StartCount then decides whether it runs. Both read iCurrentWave, which already holds
            // the new wave. Two roads may share a nearest mark, which then simply goes through
            // this twice.
            mark->gameObject().SetActive(true);
            mark->StartCount();
        }
    }
}

void TheLevel::StartNewWave() {
    Invoke("NewWaveOnRoad", kWaveStartDelay, [this] { NewWaveOnRoad(); });
}

void TheLevel::NewWaveOnRoad() {
    if (Instance() == nullptr) {
        return;
    }
    // Guarded by the wave number rather than by the spawning routines: the last
    // routine of a wave may still be in its final wait when the player, having
    // cleared that wave quickly, taps the next wave's mark. That tap hides every
    // mark, so a start refused then would leave the battle with no wave to come.
    const std::int32_t wave = iCurrentWave;
    if (wave < 1 || wave > iMAX_WAVE_CONFIG || wave == iStartedWave) {
        return;
    }
    // Recorded before anything is spawned, so that later requests from the other marks of the same
    // wave are turned away by the test above.
    iStartedWave = wave;
    bIsStartingWave = true;
    if (wave == iMAX_WAVE_CONFIG) {
        PlaySound(SoundInGame::battle_last_wave);
        TheEventManager::LastWaveSetOut().Post();
    } else {
        PlaySound(SoundInGame::battle_new_wave);
    }
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);

    // KindOfSlot takes a remainder by the size of this list, so an empty one has to stop here.
    if (LIST_CONFIG_ENEMY_FOR_LEVEL.empty()) {
        return;
    }
    for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(LIST_ROAD_OF_THIS_WAVE.size());
         ++slot) {
        ENEMY_OF_THIS_WAVE = KindOfSlot(slot);
        // The routines of the slots overlap in time. The group counts and the kind are handed over
        // as arguments, so each routine keeps its own even after a later ConfigWave changes the
        // members.
        StartCoroutine(BornEnemy(
            iTOTAL_GROUP_OF_EARCH_ONE_KIND_OF_ENEMY, iTOTAL_ENEMY_IN_ONE_GROUP, ENEMY_OF_THIS_WAVE,
            LIST_ROAD_OF_THIS_WAVE[static_cast<std::size_t>(slot)], kFirstEnemyDelay));
    }
}

// The road is taken by value because the routine outlives the call: ConfigWave can clear
// LIST_ROAD_OF_THIS_WAVE while it still waits, and a reference into that list would dangle.
engine::Routine TheLevel::BornEnemy(std::int32_t NumberOfGroup, std::int32_t _totalEnemyOfOneGroup,
                                    ENEMY _eEnemy, engine::Ref<TheRoad> _road, float _delaytime) {
    if (NumberOfGroup <= 0) {
        NumberOfGroup = 1;
    }
    // Tested once, before the first wait. Nothing has been counted yet, so leaving here does not
    // disturb the wave's total.
    if (!TheGameStatusManager::CurrentStatus(GAME_STATUS::Playing)) {
        bIsStartingWave = false;
        co_return;
    }
    co_await engine::WaitForSeconds{_delaytime};
    // The slot's whole number is added before its first enemy appears; 4 groups of 3 add 12.
    // Counting one by one would let the total fall to 0, and the next wave be configured, whenever
    // an early enemy died before the next one was born.
    iTotalNumberEnemyOfWave += _totalEnemyOfOneGroup * NumberOfGroup;
    TheEventManager::PostEvent(EventID::START_WAVE);

    for (std::int32_t group = 0; group < NumberOfGroup; ++group) {
        for (std::int32_t i = 0; i < _totalEnemyOfOneGroup; ++i) {
            SpawnEnemy(_eEnemy, _road);
            co_await engine::WaitForSeconds{engine::Random::Range(kMinEnemyGap, kMaxEnemyGap)};
        }
        // This adds to the random gap that follows the group's last enemy, so two groups are 1.0
        // to 2.5 seconds apart.
        co_await engine::WaitForSeconds{kGroupGap};
    }

    if (!OBJ_BOSS.empty() && iCurrentWave == iMAX_WAVE_CONFIG) {
        SpawnBoss(_road);
    }
    bIsStartingWave = false;
}

TheLevel::ENEMY TheLevel::KindOfSlot(std::int32_t slot) const {
    const auto kinds = static_cast<std::int32_t>(LIST_CONFIG_ENEMY_FOR_LEVEL.size());
    // With 3 kinds, slot 1 of wave 3 gives (3 - 1 + 1) mod 3 = 0, the first kind again.
    return LIST_CONFIG_ENEMY_FOR_LEVEL[static_cast<std::size_t>((iCurrentWave - 1 + slot) % kinds)];
}

std::optional<TheLevel::ENEMY> TheLevel::BossOfThisWave() const {
    if (OBJ_BOSS.empty() || iCurrentWave != iMAX_WAVE_CONFIG) {
        return std::nullopt;
    }
    return EnemyTemplates::KindOfTemplate(OBJ_BOSS);
}

std::optional<std::int32_t> TheLevel::EarlyCallBonus() const {
    if (iCurrentWave < 2 || LIST_CONFIG_ENEMY_FOR_LEVEL.empty()) {
        return std::nullopt;
    }
    // Integer division drops the remainder: a price of 25 shared by 4 kinds pays 6. With more
    // kinds than coins the result is a bonus of 0, which is still a value and not nullopt.
    return iBasePriceForTowerPos / static_cast<std::int32_t>(LIST_CONFIG_ENEMY_FOR_LEVEL.size());
}

void TheLevel::SpawnEnemy(ENEMY kind, const engine::Ref<TheRoad>& road) {
    TheEnemyPooling* pools = TheEnemyPooling::Instance();
    Enemy* enemy = pools != nullptr ? pools->GetEnemy(kind) : nullptr;
    if (enemy == nullptr) {
        // Counted in the wave already: count it off, or the wave would never end.
        engine::Debug::LogError("TheLevel: no enemy of kind " + ToString(kind) + " to spawn");
        CountOffEnemy();
        return;
    }
    enemy->gameObject().SetActive(true);
    // The road is handed over before the status becomes Init, so that the enemy already has it at
    // that point.
    if (enemy->m_EnemyMove) {
        enemy->m_EnemyMove->SetRoad(road.get());
    }
    enemy->SetStatus(Enemy::STATUS::Init);
}

void TheLevel::SpawnBoss(const engine::Ref<TheRoad>& road) {
    engine::GameObject* boss = engine::Instantiate(OBJ_BOSS);
    if (boss == nullptr) {
        return;
    }
    // Counted only once the boss exists; a failed instantiation returns above and leaves the total
    // as it was.
    iTotalNumberEnemyOfWave += 1;
    if (auto* move = boss->GetComponent<EnemyMove>()) {
        move->SetRoad(road.get());
    }
}

// Handles both enemy events. Each call takes one off the total, so an enemy must raise just one of
// them, once per life.
void TheLevel::CheckNewWave(Enemy& /*_enemy*/) {
    CountOffEnemy();
}

void TheLevel::CountOffEnemy() {
    iTotalNumberEnemyOfWave -= 1;
    // Only the step to exactly 0 configures the next wave.
    if (iTotalNumberEnemyOfWave == 0) {
        ConfigWave();
    }
}

void TheLevel::HideAllRoadMark() {
    // A copy: each hidden mark calls back into the level.
    const std::vector<engine::Ref<TheStartingWaveMark>> marks = LIST_STARTING_MARK;
    for (const engine::Ref<TheStartingWaveMark>& mark : marks) {
        if (mark) {
            // Hiding is what starts the wave: the mark's OnDisable calls StartNewWave.
            mark->gameObject().SetActive(false);
        }
    }
}

TheStartingWaveMark* TheLevel::FindNeasestWaveMark(engine::Vector2 _pos) const {
    // Keeps one entry per mark, including those that are gone, so that the index found here also
    // fits LIST_STARTING_MARK.
    std::vector<engine::Vector2> positions;
    positions.reserve(LIST_STARTING_MARK.size());
    for (const engine::Ref<TheStartingWaveMark>& mark : LIST_STARTING_MARK) {
        // A mark destroyed with its level is never nearer than any other.
        positions.push_back(mark ? engine::Vector2(mark->transform().position())
                                 : engine::Vector2(kFarAway, kFarAway));
    }
    const std::int32_t index = NearestWaveMark::IndexFor(positions, _pos);
    // The result is null for a negative index and for a mark that is gone, so callers test it.
    return index < 0 ? nullptr : LIST_STARTING_MARK[static_cast<std::size_t>(index)].get();
}

bool TheLevel::TrySpend(std::int32_t price) {
    // A price equal to the coins is covered: 25 coins pay 25 and leave 0, while a price of 26 is
    // refused.
    if (!CanAfford(price)) {
        TheEventManager::CoinsShort().Post();
        return false;
    }
    iOriginalCoin.SetValue(saturating::Subtract(iOriginalCoin.Value(), price));
    return true;
}

void TheLevel::Earn(std::int32_t coins) {
    iOriginalCoin.SetValue(saturating::Add(iOriginalCoin.Value(), coins));
}

void TheLevel::TakeHeart() {
    PlaySound(SoundInGame::heart);
    // This neither posts UPDATE_BOARD_INFO nor tests whether the battle is over.
    iCurrentHeart -= 1;
}

void TheLevel::PlaySound(SoundInGame sound) {
    TheSound::Play(sound);
}

}  // namespace game
