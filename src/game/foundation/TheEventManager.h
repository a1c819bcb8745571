#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/EventSlot.h"
#include "game/foundation/Handler.h"

namespace game {

class Enemy;

// The plain notifications. ROCKET_EXPLOSION has no slot: subscribing, unsubscribing
// and posting it do nothing.
enum class EventID : std::int32_t {
    START_WAVE,
    UPDATE_BOARD_INFO,
    UPDATE_SKILL_BOARD,
    OPEN_UI_POPUP,
    CLOSE_UI_POPUP,
    BUY_HEROES,
    ROCKET_EXPLOSION,
    UNLOCK_TOWER,
    TOUCH_WAVE_MARK,
    TOWER_PLACED,
    SHOW_BUY_TOWER_BOARD,
    SHOW_BOARD_SKILLS,
    SKILL_USED,
    SKILL_SELECTED,
};

// The enemy notifications. OnEnemyHitRocket has no slot, like ROCKET_EXPLOSION.
enum class EnemyEventID : std::int32_t {
    OnEnemyIsDetroyedOnRoad,
    OnEnemyCompletedRoad,
    OnEnemyIsBorn,
    OnEnemyHitRocket,
};

template <>
struct EnumNames<EventID> {
    static constexpr auto names = std::to_array<std::string_view>({
        "START_WAVE",
        "UPDATE_BOARD_INFO",
        "UPDATE_SKILL_BOARD",
        "OPEN_UI_POPUP",
        "CLOSE_UI_POPUP",
        "BUY_HEROES",
        "ROCKET_EXPLOSION",
        "UNLOCK_TOWER",
        "TOUCH_WAVE_MARK",
        "TOWER_PLACED",
        "SHOW_BUY_TOWER_BOARD",
        "SHOW_BOARD_SKILLS",
        "SKILL_USED",
        "SKILL_SELECTED",
    });
};

template <>
struct EnumNames<EnemyEventID> {
    static constexpr auto names = std::to_array<std::string_view>({
        "OnEnemyIsDetroyedOnRoad",
        "OnEnemyCompletedRoad",
        "OnEnemyIsBorn",
        "OnEnemyHitRocket",
    });
};

// The publish-subscribe hub of the running world. Every slot lives as long as the
// world and is shared by all scenes; a component subscribes when it becomes active and unsubscribes
// when it becomes inactive. Main thread only. Identifiers without a slot (and values
// outside the enumerations) are ignored by every operation.
//
// A listener destroyed while still subscribed is skipped by later posts (its handler
// holds a Ref) rather than called on freed memory.
class TheEventManager {
public:
    using ACTION = Handler<>;
    using ACTION_ENEMY = Handler<Enemy&>;
    using EventOfWeapon = Handler<engine::Vector2, std::int32_t>;
    using EVENT_OF_GAMESTATUS = Handler<std::int32_t>;

    TheEventManager() = delete;

    static void RegisterEvent(EventID _id, ACTION callback);
    static void RemoveEvent(EventID _id, const ACTION& callback);
    static void PostEvent(EventID _event);

    static void RegisterGetEnemyEvent(EnemyEventID _event, ACTION_ENEMY callback);
    static void RemoveEnemyEvent(EnemyEventID _event, const ACTION_ENEMY& callback);
    static void PostEnemyEvent(Enemy& _enemy, EnemyEventID _event);

    static void SubscribeOnRocketHit(EventOfWeapon callback);
    static void UnsubscribeOnRocketHit(const EventOfWeapon& callback);
    static void PostEvent_RocketHit(engine::Vector2 _pos, std::int32_t _damage);

    static void SubscribeOnGameWinning(EVENT_OF_GAMESTATUS callback);
    static void UnsubscribeOnGameWinning(const EVENT_OF_GAMESTATUS& callback);
    static void EventGameWinning(std::int32_t _star);

    static void SubscribeOnGameDefeat(EVENT_OF_GAMESTATUS callback);
    static void UnsubscribeOnGameDefeat(const EVENT_OF_GAMESTATUS& callback);
    static void EventGameDefeat(std::int32_t _star);

    static void SubscribeOnGameStart(EVENT_OF_GAMESTATUS callback);
    static void UnsubscribeOnGameStart(const EVENT_OF_GAMESTATUS& callback);
    static void EventGameStart(std::int32_t _star);

    // The battle's own happenings, for whoever shows them.
    // The last wave of the battle sets out.
    static EventSlot<>& LastWaveSetOut();
    // The level refused a spend: the coins do not cover the price.
    static EventSlot<>& CoinsShort();

private:
    struct Slots;
    static Slots& AllSlots();
    static EventSlot<>* SlotOf(EventID id);
    static EventSlot<Enemy&>* SlotOf(EnemyEventID id);
};

}  // namespace game
