#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

void Scheduler::Schedule(Component& owner, std::string name, double due, float interval,
                         bool repeating, std::function<void()> fn) {
    entries_.push_back(Entry{nextSequence_++, Ref<Component>::ForLife(&owner), &owner,
                             std::move(name), due, interval, repeating, false, std::move(fn)});
}

void Scheduler::Cancel(const Component& owner, const std::string& name) {
    for (Entry& e : entries_) {
        if (e.ownerKey == &owner && e.name == name) {
            e.cancelled = true;
        }
    }
    if (!running_) {
        Sweep();
    }
}

void Scheduler::CancelAll(const Component& owner) {
    for (Entry& e : entries_) {
        if (e.ownerKey == &owner) {
            e.cancelled = true;
        }
    }
    if (!running_) {
        Sweep();
    }
}

bool Scheduler::IsScheduled(const Component& owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.ownerKey == &owner && e.name == name && e.owner != nullptr;
    });
}

Scheduler::Entry* Scheduler::NextDue(double now, std::uint64_t sequenceLimit) {
    Entry* best = nullptr;
    for (Entry& e : entries_) {
        if (e.cancelled || e.sequence >= sequenceLimit || e.due > now) {
            continue;
        }
        if (best == nullptr || e.due < best->due ||
            (e.due == best->due && e.sequence < best->sequence)) {
            best = &e;
        }
    }
    return best;
}

void Scheduler::RunDue(double now) {
    running_ = true;
    const std::uint64_t sequenceLimit = nextSequence_;
    // Index-free loop: entries_ may grow while a call runs, so re-find the entry
    // after every call instead of holding an iterator or pointer across it.
    while (Entry* entry = NextDue(now, sequenceLimit)) {
        if (entry->owner == nullptr) {
            entry->cancelled = true;
            continue;
        }
        std::function<void()> fn = entry->fn;  // the call may cancel (and so drop) its entry
        if (entry->repeating) {
            entry->due += entry->interval;
        } else {
            entry->cancelled = true;
        }
        fn();
    }
    running_ = false;
    Sweep();
}

void Scheduler::Sweep() {
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled || e.owner == nullptr; });
}

}  // namespace engine
