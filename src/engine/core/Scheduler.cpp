/*
 * Holds delayed calls by owner and name and runs those that are due, earliest first. Schedule adds
 * an entry, RunDue picks entries one by one through NextDue, and cancelling marks entries for
 * Sweep to remove. While running_ is set that removal waits for the end of RunDue, so a call may
 * schedule others or cancel itself. Entries hold an index into names_ instead of the text.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

std::size_t Scheduler::FindName(std::string_view name) const {
    const auto found = std::find(names_.begin(), names_.end(), name);
    return found == names_.end() ? kUnknown : static_cast<std::size_t>(found - names_.begin());
}

std::size_t Scheduler::AddName(std::string_view name) {
    const std::size_t found = FindName(name);
    if (found != kUnknown) {
        return found;
    }
    names_.emplace_back(name);
    return names_.size() - 1;
}

void Scheduler::Schedule(Component& owner, std::string_view name, double due, float interval,
                         bool repeating, std::function<void()> fn) {
    entries_.push_back(Entry{nextSequence_++, Ref<Component>::ForLife(&owner), &owner,
                             AddName(name), due, interval, repeating, false, std::move(fn)});
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    // An unknown name gives kUnknown, which matches no entry, as Schedule stores only real
    // indices.
    const std::size_t index = FindName(name);
    for (Entry& e : entries_) {
        if (e.ownerKey == &owner && e.name == index) {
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

bool Scheduler::IsScheduled(const Component& owner, std::string_view name) const {
    const std::size_t index = FindName(name);
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.ownerKey == &owner && e.name == index && e.owner != nullptr;
    });
}

Scheduler::Entry* Scheduler::Find(std::uint64_t sequence) {
    for (Entry& e : entries_) {
        if (e.sequence == sequence) {
            return &e;
        }
    }
    return nullptr;
}

Scheduler::Entry* Scheduler::NextDue(double now, std::uint64_t sequenceLimit) {
    Entry* best = nullptr;
    for (Entry& e : entries_) {
        if (e.cancelled || e.sequence >= sequenceLimit || e.due > now) {
            continue;
        }
        // Equal due times run in the order they were scheduled.
        if (best == nullptr || e.due < best->due ||
            (e.due == best->due && e.sequence < best->sequence)) {
            best = &e;
        }
    }
    return best;
}

void Scheduler::RunDue(double now) {
    running_ = true;
    // Calls scheduled from here on wait for the next RunDue even if already due, so one that
    // reschedules itself with no delay cannot keep this loop going.
    const std::uint64_t sequenceLimit = nextSequence_;
    // Index-free loop: entries_ may grow while a call runs, so re-find the entry
    // after every call instead of holding an iterator or pointer across it.
    while (Entry* entry = NextDue(now, sequenceLimit)) {
        if (entry->owner == nullptr) {
            // Marked so that NextDue does not pick it again.
            entry->cancelled = true;
            continue;
        }
        // Moved out for the call, which may schedule more (moving the entries) or
        // cancel its own; a repeating one's call goes back to it afterwards.
        std::function<void()> fn = std::move(entry->fn);
        const std::uint64_t sequence = entry->sequence;
        const bool repeating = entry->repeating;
        if (repeating) {
            // Counted from the due time, not from now, so missed calls are made up: due 1.0,
            // interval 0.5 and now 2.1 give three calls and leave 2.5.
            entry->due += entry->interval;
        } else {
            // Marked before the call, so this entry no longer counts for IsScheduled while its own
            // call runs.
            entry->cancelled = true;
        }
        fn();
        if (Entry* again = repeating ? Find(sequence) : nullptr) {
            again->fn = std::move(fn);
        }
    }
    running_ = false;
    Sweep();
}

void Scheduler::Sweep() {
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled || e.owner == nullptr; });
}

}  // namespace engine
