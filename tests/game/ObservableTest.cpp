/*
 * Pins down how an observable value notifies its subscribers. Small subscriber objects append
 * their name and the received value to one shared log, so a single comparison shows who was
 * called, in which order and with what.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/Observable.h"

namespace {

using game::MakeHandler;

// A plain subscriber; the log is shared so that call order across subscribers shows.
struct CoinButton {
    std::string name;
    // Not owned: the log has to outlive the subscriber, and the subscriber has to outlive the
    // assignments that call it.
    std::vector<std::pair<std::string, std::int32_t>>* log;
    void OnCoinChanged(std::int32_t coins) { log->emplace_back(name, coins); }
};

using Calls = std::vector<std::pair<std::string, std::int32_t>>;

TEST(Observable, EveryAssignmentNotifiesEverySubscriberInOrder) {
    Calls log;
    CoinButton a{"a", &log};
    CoinButton b{"b", &log};
    game::Observable<std::int32_t> coins(25);
    coins.SubscribeOnChanged(MakeHandler(&a, &CoinButton::OnCoinChanged));
    coins.SubscribeOnChanged(MakeHandler(&b, &CoinButton::OnCoinChanged));

    // Equal to the starting value, yet both subscribers are called: an assignment notifies even
    // without a change.
    coins.SetValue(25);
    EXPECT_EQ(log, (Calls{{"a", 25}, {"b", 25}}));

    coins.SetValue(10);
    EXPECT_EQ(coins.Value(), 10);
    // Two assignments times two subscribers.
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(log.back(), (std::pair<std::string, std::int32_t>{"b", 10}));
}

TEST(Observable, WithoutSubscribersAssignmentOnlyStores) {
    game::Observable<std::int32_t> coins;
    EXPECT_EQ(coins.Value(), 0);
    coins.SetValue(-3);
    EXPECT_EQ(coins.Value(), -3);
}

TEST(Observable, UnsubscribeRemovesTheLastEqualHandler) {
    Calls log;
    CoinButton a{"a", &log};
    CoinButton b{"b", &log};
    game::Observable<std::int32_t> coins;
    coins.SubscribeOnChanged(MakeHandler(&a, &CoinButton::OnCoinChanged));
    coins.SubscribeOnChanged(MakeHandler(&b, &CoinButton::OnCoinChanged));
    coins.SubscribeOnChanged(MakeHandler(&a, &CoinButton::OnCoinChanged));

    // The handlers are a, b, a. Dropping the last a leaves a, b; dropping the first would leave b,
    // a, and the log would show that. The argument is a newly made handler, so it is matched by
    // equality.
    coins.UnsubscribeOnChanged(MakeHandler(&a, &CoinButton::OnCoinChanged));
    coins.SetValue(1);

    EXPECT_EQ(log, (Calls{{"a", 1}, {"b", 1}}));
}

TEST(Observable, ToStringIsTheDecimalValue) {
    // INT32_MIN is included because its magnitude does not fit the type, so a conversion that
    // negates first would overflow.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0"}, {25, "25"}, {-25, "-25"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(game::Observable<std::int32_t>(value).ToString(), text);
    }
}

}  // namespace
