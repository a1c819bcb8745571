/*
 * Carries notices from provider threads to handlers on the game thread.
 */
#include "game/services/AdProvider.h"

#include <utility>

namespace game {

void AdNoticeQueue::Post(AdNotice notice) {
    const std::scoped_lock lock(mutex_);
    posted_.push_back(notice);
}

void AdNoticeQueue::Subscribe(AdNotice notice, Handler handler) {
    handlers_[static_cast<std::size_t>(notice)].push_back(std::move(handler));
}

void AdNoticeQueue::DeliverPosted() {
    std::vector<AdNotice> due;
    {
        // The lock covers only the swap. Handlers run without it, so one may call Post without
        // deadlocking, and its notice lands in the emptied posted_ for the next delivery.
        const std::scoped_lock lock(mutex_);
        due.swap(posted_);
    }
    for (const AdNotice notice : due) {
        // A copy: a handler may subscribe more handlers to the same notice.
        const std::vector<Handler> handlers = handlers_[static_cast<std::size_t>(notice)];
        for (const Handler& handler : handlers) {
            handler();
        }
    }
}

}  // namespace game
