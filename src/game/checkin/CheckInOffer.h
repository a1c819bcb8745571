#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/World.h"

namespace game {

// What the menu asks of the daily check-in, filled in by the check-in screen and the gift
// manager when they exist. Without them the menu never offers the gift on its own.
struct CheckInOffer {
    // The check-in popup's controller: whether it wants to be shown today.
    std::function<bool()> CheckToShowCheckInPopup;
    // The number of gifts in the gift manager's LIST_GIFT; unset while there is no gift
    // manager.
    std::function<std::int32_t()> GiftCount;

    // This world's offer, so a new world starts afresh.
    static CheckInOffer& Current() { return engine::State<CheckInOffer>(); }
};

}  // namespace game
