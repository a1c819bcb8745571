/*
 * Routes game notifications from those who post them to those who subscribed. All the slots sit in
 * one Slots object held by the running world. Plain and enemy events are looked up by identifier
 * through the two SlotOf overloads, whose null result turns the operation into a no-op, while
 * rocket hits and game status changes have functions of their own because they carry other
 * arguments. Two further slots are handed out by reference for direct use.
 */
#include "game/foundation/TheEventManager.h"

#include "engine/core/World.h"

namespace game {

// Defined here because the header only declares it: a slot can be added without touching the
// header, unless it needs a new identifier or accessor.
struct TheEventManager::Slots {
    EventSlot<> OnStartWave;
    EventSlot<> OnUpdateBoardInfo;
    EventSlot<> OnUpdateSkillBoard;
    EventSlot<> OnOpenUIPopup;
    EventSlot<> OnCloseUIPopup;
    EventSlot<> OnBuyHeroes;
    EventSlot<> OnUnlockTower;
    EventSlot<> OnTouchWaveMark;
    EventSlot<> OnTowerPlaced;
    EventSlot<> OnTowerBoardOpen;
    EventSlot<> OnShowBoardSkills;
    EventSlot<> OnSkillUsed;
    EventSlot<> OnSkillSelected;

    // Listeners receive the enemy by reference, so they act on the poster's own object and not on
    // a copy.
    EventSlot<Enemy&> OnEnemyDestroyOnPath;
    EventSlot<Enemy&> OnEnemyCompletePath;
    EventSlot<Enemy&> OnEnemyIsBorn;

    EventSlot<engine::Vector2, std::int32_t> OnRocketHit;
    // These three share one handler type, so a handler subscribed to the wrong one still compiles.
    EventSlot<std::int32_t> OnGameWinning;
    EventSlot<std::int32_t> OnGameDefeat;
    EventSlot<std::int32_t> OnGameStart;

    EventSlot<> LastWaveSetOut;
    EventSlot<> CoinsShort;
};

// The running world's slots: a new world starts with no listeners.
TheEventManager::Slots& TheEventManager::AllSlots() {
    return engine::State<Slots>();
}

// The single place that ties an identifier to its slot, shared by subscribing, removing and
// posting, so the three cannot disagree. A new EventID needs a case here, or it is silently
// ignored.
EventSlot<>* TheEventManager::SlotOf(EventID id) {
    Slots& s = AllSlots();
    switch (id) {
        case EventID::START_WAVE:
            return &s.OnStartWave;
        case EventID::UPDATE_BOARD_INFO:
            return &s.OnUpdateBoardInfo;
        case EventID::UPDATE_SKILL_BOARD:
            return &s.OnUpdateSkillBoard;
        case EventID::OPEN_UI_POPUP:
            return &s.OnOpenUIPopup;
        case EventID::CLOSE_UI_POPUP:
            return &s.OnCloseUIPopup;
        case EventID::BUY_HEROES:
            return &s.OnBuyHeroes;
        // A rocket hit carries a position and damage, which a plain slot cannot pass; it goes
        // through PostEvent_RocketHit instead.
        case EventID::ROCKET_EXPLOSION:
            return nullptr;
        case EventID::UNLOCK_TOWER:
            return &s.OnUnlockTower;
        case EventID::TOUCH_WAVE_MARK:
            return &s.OnTouchWaveMark;
        case EventID::TOWER_PLACED:
            return &s.OnTowerPlaced;
        // The slot's name differs from the identifier here: SHOW_BUY_TOWER_BOARD reaches the
        // listeners of OnTowerBoardOpen.
        case EventID::SHOW_BUY_TOWER_BOARD:
            return &s.OnTowerBoardOpen;
        case EventID::SHOW_BOARD_SKILLS:
            return &s.OnShowBoardSkills;
        case EventID::SKILL_USED:
            return &s.OnSkillUsed;
        case EventID::SKILL_SELECTED:
            return &s.OnSkillSelected;
    }
    // Reached when a number outside the enumeration was cast to EventID. With no default case
    // above, compilers can warn about an enumerator left out of the switch.
    return nullptr;
}

// Overload resolution on the identifier's type picks this version, so a plain event cannot reach
// an enemy slot.
EventSlot<Enemy&>* TheEventManager::SlotOf(EnemyEventID id) {
    Slots& s = AllSlots();
    switch (id) {
        case EnemyEventID::OnEnemyIsDetroyedOnRoad:
            return &s.OnEnemyDestroyOnPath;
        case EnemyEventID::OnEnemyCompletedRoad:
            return &s.OnEnemyCompletePath;
        case EnemyEventID::OnEnemyIsBorn:
            return &s.OnEnemyIsBorn;
        case EnemyEventID::OnEnemyHitRocket:
            return nullptr;
    }
    return nullptr;
}

// The callback is taken by value and moved into the slot, which spares a second copy of the
// handler.
void TheEventManager::RegisterEvent(EventID _id, ACTION callback) {
    if (EventSlot<>* slot = SlotOf(_id)) {
        slot->Subscribe(std::move(callback));
    }
}

void TheEventManager::RemoveEvent(EventID _id, const ACTION& callback) {
    if (EventSlot<>* slot = SlotOf(_id)) {
        slot->Unsubscribe(callback);
    }
}

void TheEventManager::PostEvent(EventID _event) {
    if (const EventSlot<>* slot = SlotOf(_event)) {
        slot->Post();
    }
}

void TheEventManager::RegisterGetEnemyEvent(EnemyEventID _event, ACTION_ENEMY callback) {
    if (EventSlot<Enemy&>* slot = SlotOf(_event)) {
        slot->Subscribe(std::move(callback));
    }
}

void TheEventManager::RemoveEnemyEvent(EnemyEventID _event, const ACTION_ENEMY& callback) {
    if (EventSlot<Enemy&>* slot = SlotOf(_event)) {
        slot->Unsubscribe(callback);
    }
}

// The enemy comes first and the identifier second, the reverse of the usual order in this class.
void TheEventManager::PostEnemyEvent(Enemy& _enemy, EnemyEventID _event) {
    if (const EventSlot<Enemy&>* slot = SlotOf(_event)) {
        slot->Post(_enemy);
    }
}

void TheEventManager::SubscribeOnRocketHit(EventOfWeapon callback) {
    AllSlots().OnRocketHit.Subscribe(std::move(callback));
}

void TheEventManager::UnsubscribeOnRocketHit(const EventOfWeapon& callback) {
    AllSlots().OnRocketHit.Unsubscribe(callback);
}

// Goes straight to its slot without an identifier, so there is no null case to handle.
void TheEventManager::PostEvent_RocketHit(engine::Vector2 _pos, std::int32_t _damage) {
    AllSlots().OnRocketHit.Post(_pos, _damage);
}

void TheEventManager::SubscribeOnGameWinning(EVENT_OF_GAMESTATUS callback) {
    AllSlots().OnGameWinning.Subscribe(std::move(callback));
}

void TheEventManager::UnsubscribeOnGameWinning(const EVENT_OF_GAMESTATUS& callback) {
    AllSlots().OnGameWinning.Unsubscribe(callback);
}

// The number is forwarded unchanged and unchecked; defeat and start below do the same with theirs.
void TheEventManager::EventGameWinning(std::int32_t _star) {
    AllSlots().OnGameWinning.Post(_star);
}

void TheEventManager::SubscribeOnGameDefeat(EVENT_OF_GAMESTATUS callback) {
    AllSlots().OnGameDefeat.Subscribe(std::move(callback));
}

void TheEventManager::UnsubscribeOnGameDefeat(const EVENT_OF_GAMESTATUS& callback) {
    AllSlots().OnGameDefeat.Unsubscribe(callback);
}

void TheEventManager::EventGameDefeat(std::int32_t _star) {
    AllSlots().OnGameDefeat.Post(_star);
}

void TheEventManager::SubscribeOnGameStart(EVENT_OF_GAMESTATUS callback) {
    AllSlots().OnGameStart.Subscribe(std::move(callback));
}

void TheEventManager::UnsubscribeOnGameStart(const EVENT_OF_GAMESTATUS& callback) {
    AllSlots().OnGameStart.Unsubscribe(callback);
}

void TheEventManager::EventGameStart(std::int32_t _star) {
    AllSlots().OnGameStart.Post(_star);
}

// The reference points into the running world's slots. Call this again for each use instead of
// storing the result, since another world has its own slots.
EventSlot<>& TheEventManager::LastWaveSetOut() {
    return AllSlots().LastWaveSetOut;
}

EventSlot<>& TheEventManager::CoinsShort() {
    return AllSlots().CoinsShort;
}

}  // namespace game
