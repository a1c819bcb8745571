/*
 * Checks an event bus whose functions are static: handlers are registered under an identifier, a
 * post calls them in the order they were added, and removal matches object and method. A Listener
 * component counts or stores what reaches it, and can run a reaction inside its handler to change
 * subscriptions during a post. Plain events, enemy events, rocket hits and game status events go
 * through separate functions with their own argument types. Since the bus is not part of the test
 * objects, loops that subscribe a new listener each round remove it again before the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/battle/Enemy.h"
#include "game/foundation/TheEventManager.h"
#include "support/Harness.h"

namespace {

using game::EnemyEventID;
using game::EventID;
using game::MakeHandler;
using game::TheEventManager;

// Records every call; an optional reaction runs inside the handler.
class Listener : public engine::Component {
public:
    // The call is counted before the reaction runs, so a handler that removes itself has still
    // recorded the current post.
    void OnEvent() {
        ++calls;
        // Calling an empty std::function throws, and listeners without a reaction leave it empty.
        if (reaction) {
            reaction();
        }
    }
    // Has the same signature as OnEvent, so a test can offer the right object with the wrong
    // method.
    void OnOtherEvent() { ++otherCalls; }
    // Keeps the address, which lets a test confirm that the very same enemy arrived and not a
    // copy.
    void OnEnemy(game::Enemy& enemy) { enemies.push_back(&enemy); }
    void OnRocket(engine::Vector2 pos, std::int32_t damage) { rocketHits.push_back({pos, damage}); }
    void OnStar(std::int32_t star) { stars.push_back(star); }

    // Builds a new handler on every call. Removal still works with it because handlers compare
    // equal by object and method, not by identity.
    TheEventManager::ACTION Action() { return MakeHandler(this, &Listener::OnEvent); }

    int calls = 0;
    int otherCalls = 0;
    // The tests assign lambdas that capture their locals by reference, so no post may reach the
    // listener once the test body has ended.
    std::function<void()> reaction;
    std::vector<const game::Enemy*> enemies;
    struct RocketHit {
        engine::Vector2 pos;
        std::int32_t damage;
    };
    std::vector<RocketHit> rocketHits;
    std::vector<std::int32_t> stars;
};

class EventBus : public ::testing::Test {
protected:
    // The component belongs to its new game object, so the reference is good only until that
    // object is destroyed.
    Listener& NewListener(const std::string& name = "listener") {
        return engine::GameObject::Create(name).AddComponent<Listener>();
    }

    // As a member it is set up before the test body starts and outlives it, so the objects created
    // there have it around them.
    testing_support::Harness harness{false};
};

// ROCKET_EXPLOSION is left out because it has no slot here; rocket hits have their own functions
// that carry a position and a damage.
constexpr EventID kSlottedIds[] = {
    EventID::START_WAVE,           EventID::UPDATE_BOARD_INFO, EventID::UPDATE_SKILL_BOARD,
    EventID::OPEN_UI_POPUP,        EventID::CLOSE_UI_POPUP,    EventID::BUY_HEROES,
    EventID::UNLOCK_TOWER,         EventID::TOUCH_WAVE_MARK,   EventID::TOWER_PLACED,
    EventID::SHOW_BUY_TOWER_BOARD, EventID::SHOW_BOARD_SKILLS, EventID::SKILL_USED,
    EventID::SKILL_SELECTED,
};

TEST_F(EventBus, EachIdentifierReachesOnlyItsOwnSlot) {
    for (const EventID id : kSlottedIds) {
        SCOPED_TRACE(game::ToString(id));
        Listener& listener = NewListener();
        TheEventManager::RegisterEvent(id, listener.Action());
        // Every other identifier is posted first, including the one without a slot, so two
        // identifiers sharing a slot would show up as a call.
        for (std::int32_t other = 0; other < game::EnumCount<EventID>(); ++other) {
            if (static_cast<EventID>(other) != id) {
                TheEventManager::PostEvent(static_cast<EventID>(other));
            }
        }
        EXPECT_EQ(listener.calls, 0);
        TheEventManager::PostEvent(id);
        EXPECT_EQ(listener.calls, 1);
        TheEventManager::RemoveEvent(id, listener.Action());
    }
}

TEST_F(EventBus, IdentifiersWithoutASlotAreIgnored) {
    // One named identifier without a slot and the two values just outside the enum. Registering,
    // posting and removing must all accept them without effect.
    for (const EventID id : {EventID::ROCKET_EXPLOSION, static_cast<EventID>(-1),
                             static_cast<EventID>(game::EnumCount<EventID>())}) {
        SCOPED_TRACE(game::ToString(id));
        Listener& listener = NewListener();
        TheEventManager::RegisterEvent(id, listener.Action());
        TheEventManager::PostEvent(id);
        TheEventManager::RemoveEvent(id, listener.Action());
        EXPECT_EQ(listener.calls, 0);
    }
}

TEST_F(EventBus, PostingAnEmptySlotDoesNothing) {
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
    // A post that nobody listens to is normal and must not leave a log line either.
    EXPECT_TRUE(harness.logLines().empty());
}

TEST_F(EventBus, DuplicateSubscriptionIsCalledOncePerSubscription) {
    Listener& listener = NewListener();
    TheEventManager::RegisterEvent(EventID::SKILL_USED, listener.Action());
    TheEventManager::RegisterEvent(EventID::SKILL_USED, listener.Action());
    TheEventManager::PostEvent(EventID::SKILL_USED);
    EXPECT_EQ(listener.calls, 2);

    // Takes away one of the two subscriptions, so the next post adds a single call: 2 + 1 = 3.
    TheEventManager::RemoveEvent(EventID::SKILL_USED, listener.Action());
    TheEventManager::PostEvent(EventID::SKILL_USED);
    EXPECT_EQ(listener.calls, 3);
}

TEST_F(EventBus, RemovalNeedsTheSameObjectAndMethod) {
    Listener& subscribed = NewListener("subscribed");
    Listener& stranger = NewListener("stranger");
    TheEventManager::RegisterEvent(EventID::SKILL_USED, subscribed.Action());

    // Three near misses follow: another object with the same method, the same object with another
    // method, and the right handler in the wrong slot. None of them may remove the subscription.
    TheEventManager::RemoveEvent(EventID::SKILL_USED, stranger.Action());
    TheEventManager::RemoveEvent(EventID::SKILL_USED,
                                 MakeHandler(&subscribed, &Listener::OnOtherEvent));
    TheEventManager::RemoveEvent(EventID::SKILL_SELECTED, subscribed.Action());
    TheEventManager::PostEvent(EventID::SKILL_USED);

    EXPECT_EQ(subscribed.calls, 1);
    EXPECT_EQ(stranger.calls, 0);
}

TEST_F(EventBus, RemovalTakesTheLastEqualHandler) {
    std::vector<std::string> order;
    Listener& a = NewListener("a");
    Listener& b = NewListener("b");
    a.reaction = [&] { order.push_back("a"); };
    b.reaction = [&] { order.push_back("b"); };
    TheEventManager::RegisterEvent(EventID::START_WAVE, a.Action());
    TheEventManager::RegisterEvent(EventID::START_WAVE, b.Action());
    TheEventManager::RegisterEvent(EventID::START_WAVE, a.Action());

    // The slot holds a, b, a. Dropping the last a leaves a, b, while dropping the first would
    // leave b, a, which is why the order is recorded and not just the number of calls.
    TheEventManager::RemoveEvent(EventID::START_WAVE, a.Action());
    TheEventManager::PostEvent(EventID::START_WAVE);

    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventBus, HandlerRemovingItselfDuringAPostIsCalledForThatPostOnly) {
    Listener& leaving = NewListener("leaving");
    Listener& staying = NewListener("staying");
    // Removes the first handler while the post is under way. Walking the live list by index would
    // move the second handler into the place just passed and skip it.
    leaving.reaction = [&] {
        TheEventManager::RemoveEvent(EventID::TOUCH_WAVE_MARK, leaving.Action());
    };
    TheEventManager::RegisterEvent(EventID::TOUCH_WAVE_MARK, leaving.Action());
    TheEventManager::RegisterEvent(EventID::TOUCH_WAVE_MARK, staying.Action());

    TheEventManager::PostEvent(EventID::TOUCH_WAVE_MARK);
    EXPECT_EQ(leaving.calls, 1);
    EXPECT_EQ(staying.calls, 1);

    TheEventManager::PostEvent(EventID::TOUCH_WAVE_MARK);
    EXPECT_EQ(leaving.calls, 1);
    EXPECT_EQ(staying.calls, 2);
}

TEST_F(EventBus, HandlerAddedDuringAPostWaitsForTheNextPost) {
    Listener& first = NewListener("first");
    Listener& late = NewListener("late");
    // Appending to a list that is still being walked would reach the new handler in the same post;
    // it has to wait instead.
    first.reaction = [&] { TheEventManager::RegisterEvent(EventID::TOWER_PLACED, late.Action()); };
    TheEventManager::RegisterEvent(EventID::TOWER_PLACED, first.Action());

    TheEventManager::PostEvent(EventID::TOWER_PLACED);
    EXPECT_EQ(late.calls, 0);

    // Without this the second post would register the late handler once more.
    first.reaction = nullptr;
    TheEventManager::PostEvent(EventID::TOWER_PLACED);
    EXPECT_EQ(late.calls, 1);
}

TEST_F(EventBus, DestroyedListenerIsSkipped) {
    Listener& doomed = NewListener("doomed");
    Listener& survivor = NewListener("survivor");
    TheEventManager::RegisterEvent(EventID::UPDATE_BOARD_INFO, doomed.Action());
    TheEventManager::RegisterEvent(EventID::UPDATE_BOARD_INFO, survivor.Action());
    // A handler with an argument is subscribed as well, so skipping a destroyed listener is
    // checked for both handler types.
    TheEventManager::SubscribeOnGameStart(MakeHandler(&doomed, &Listener::OnStar));

    engine::Destroy(&doomed.gameObject());
    // Lets the requested destruction take place. From here on the first reference dangles, so only
    // the survivor's counter is read below.
    harness.Frames(1);

    // Under ASan a call into the freed listener would fail here.
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
    TheEventManager::EventGameStart(0);
    EXPECT_EQ(survivor.calls, 1);
}

TEST_F(EventBus, EnemySlotsDeliverTheEnemy) {
    game::Enemy& enemy = engine::GameObject::Create("enemy").AddComponent<game::Enemy>();
    // OnEnemyHitRocket is missing on purpose: it has no slot and must reach nobody.
    const EnemyEventID slotted[] = {EnemyEventID::OnEnemyIsDetroyedOnRoad,
                                    EnemyEventID::OnEnemyCompletedRoad,
                                    EnemyEventID::OnEnemyIsBorn};
    for (const EnemyEventID id : slotted) {
        SCOPED_TRACE(game::ToString(id));
        Listener& listener = NewListener();
        TheEventManager::RegisterGetEnemyEvent(id, MakeHandler(&listener, &Listener::OnEnemy));
        for (const EnemyEventID other : slotted) {
            if (other != id) {
                TheEventManager::PostEnemyEvent(enemy, other);
            }
        }
        // Posted while a handler sits in a real slot, to show that the identifier without one does
        // not fall through to it.
        TheEventManager::PostEnemyEvent(enemy, EnemyEventID::OnEnemyHitRocket);
        EXPECT_TRUE(listener.enemies.empty());

        TheEventManager::PostEnemyEvent(enemy, id);
        EXPECT_EQ(listener.enemies, (std::vector<const game::Enemy*>{&enemy}));
        TheEventManager::RemoveEnemyEvent(id, MakeHandler(&listener, &Listener::OnEnemy));
    }

    Listener& ignored = NewListener("ignored");
    // Subscribing to the identifier without a slot is ignored, so even a matching post delivers
    // nothing.
    TheEventManager::RegisterGetEnemyEvent(EnemyEventID::OnEnemyHitRocket,
                                           MakeHandler(&ignored, &Listener::OnEnemy));
    TheEventManager::PostEnemyEvent(enemy, EnemyEventID::OnEnemyHitRocket);
    EXPECT_TRUE(ignored.enemies.empty());
}

TEST_F(EventBus, RocketHitDeliversPositionAndDamage) {
    Listener& enemy = NewListener();
    // One handler serves for subscribing and unsubscribing, so both calls name the same object and
    // method.
    const auto handler = MakeHandler(&enemy, &Listener::OnRocket);
    TheEventManager::SubscribeOnRocketHit(handler);
    TheEventManager::PostEvent_RocketHit({1.5f, -2.0f}, 40);
    TheEventManager::UnsubscribeOnRocketHit(handler);
    // Sent after the handler is gone; if it still arrived, there would be two hits instead of one.
    TheEventManager::PostEvent_RocketHit({0.0f, 0.0f}, 7);

    ASSERT_EQ(enemy.rocketHits.size(), 1u);
    EXPECT_EQ(enemy.rocketHits[0].pos, engine::Vector2(1.5f, -2.0f));
    EXPECT_EQ(enemy.rocketHits[0].damage, 40);
}

TEST_F(EventBus, GameStatusEventsHaveSeparateSlots) {
    using Subscribe = void (*)(TheEventManager::EVENT_OF_GAMESTATUS);
    using Unsubscribe = void (*)(const TheEventManager::EVENT_OF_GAMESTATUS&);
    using Post = void (*)(std::int32_t);
    // Function pointers put the three events in one table, so each can be checked against the
    // other two in a loop.
    const struct {
        const char* name;
        Subscribe subscribe;
        Unsubscribe unsubscribe;
        Post post;
    } events[] = {
        {"winning", TheEventManager::SubscribeOnGameWinning,
         TheEventManager::UnsubscribeOnGameWinning, TheEventManager::EventGameWinning},
        {"defeat", TheEventManager::SubscribeOnGameDefeat, TheEventManager::UnsubscribeOnGameDefeat,
         TheEventManager::EventGameDefeat},
        {"start", TheEventManager::SubscribeOnGameStart, TheEventManager::UnsubscribeOnGameStart,
         TheEventManager::EventGameStart},
    };
    for (const auto& event : events) {
        SCOPED_TRACE(event.name);
        Listener& listener = NewListener();
        const auto handler = MakeHandler(&listener, &Listener::OnStar);
        event.subscribe(handler);
        for (const auto& other : events) {
            // Compares addresses to leave out the current row, which works only because both loops
            // take their rows by reference.
            if (&other != &event) {
                other.post(9);
            }
        }
        event.post(3);
        event.unsubscribe(handler);
        event.post(2);
        // The 9 from the other events and the 2 posted after unsubscribing must both be absent,
        // leaving just the 3.
        EXPECT_EQ(listener.stars, (std::vector<std::int32_t>{3}));
    }
}

}  // namespace
