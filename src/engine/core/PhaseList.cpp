/*
 * Keeps slots sorted by creation index, with at most one per index, so that joining and leaving
 * find their place by binary search. Leaving only empties a slot; Compact removes it later.
 */
#include "engine/core/PhaseList.h"

#include <algorithm>

namespace engine {

std::vector<PhaseList::Slot>::iterator PhaseList::Find(std::uint64_t creationIndex) {
    return std::lower_bound(
        slots_.begin(), slots_.end(), creationIndex,
        [](const Slot& slot, std::uint64_t index) { return slot.index < index; });
}

void PhaseList::Join(Component& component, std::uint64_t creationIndex) {
    const auto at = Find(creationIndex);
    if (at != slots_.end() && at->index == creationIndex) {
        at->component = &component;
        return;
    }
    const auto position = static_cast<std::size_t>(at - slots_.begin());
    slots_.insert(at, Slot{creationIndex, &component});
    // Ahead of the visit's position: the one being visited moved one slot on.
    if (cursor_ != kNotVisiting && position <= cursor_) {
        // With 10, 20, 30 listed and 20 being visited at cursor 1, joining 15 pushes 20 to
        // position 2. Without this step 20 would be visited twice.
        ++cursor_;
    }
}

void PhaseList::Leave(std::uint64_t creationIndex) {
    const auto at = Find(creationIndex);
    if (at != slots_.end() && at->index == creationIndex) {
        // Erasing here would shift later slots under a running visit and make it skip one.
        at->component = nullptr;
    }
}

void PhaseList::Compact() {
    std::erase_if(slots_, [](const Slot& slot) { return slot.component == nullptr; });
}

std::size_t PhaseList::size() const {
    return static_cast<std::size_t>(std::count_if(
        slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.component != nullptr; }));
}

}  // namespace engine
