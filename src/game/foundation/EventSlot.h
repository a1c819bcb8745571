#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "game/foundation/Handler.h"

namespace game {

// An ordered list of handlers. A change replaces the list as a whole and a post calls
// the list in force when it started, so a handler that subscribes or unsubscribes
// during a post changes later posts only. Nothing is queued: a post with no
// subscriber is lost.
template <class... Args>
class EventSlot {
public:
    // Appends, also when an equal handler is already there: it is then called once
    // per subscription.
    void Subscribe(Handler<Args...> handler) {
        auto next = LiveCopy();
        next->push_back(std::move(handler));
        handlers_ = std::move(next);
    }

    // Removes the last equal handler; one that is not there is ignored.
    void Unsubscribe(const Handler<Args...>& handler) {
        auto next = LiveCopy();
        const auto last = std::find(next->rbegin(), next->rend(), handler);
        if (last != next->rend()) {
            next->erase(std::next(last).base());
        }
        handlers_ = std::move(next);
    }

    // Calls the handlers in subscription order, before returning.
    void Post(Args... args) const {
        const std::shared_ptr<const List> current = handlers_;
        for (const Handler<Args...>& handler : *current) {
            handler(args...);
        }
    }

    std::size_t size() const { return handlers_->size(); }

private:
    using List = std::vector<Handler<Args...>>;

    // The handlers of destroyed objects are dropped here, so that a listener that
    // never unsubscribed does not grow the list for the rest of the run.
    std::shared_ptr<List> LiveCopy() const {
        auto copy = std::make_shared<List>();
        copy->reserve(handlers_->size() + 1);
        for (const Handler<Args...>& handler : *handlers_) {
            if (handler.alive()) {
                copy->push_back(handler);
            }
        }
        return copy;
    }

    std::shared_ptr<const List> handlers_ = std::make_shared<const List>();
};

}  // namespace game
