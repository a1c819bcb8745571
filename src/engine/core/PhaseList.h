#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Component;

// The components that take part in one phase of the frame (Update or LateUpdate):
// live, started, and with a method of their own for it, in creation order. The
// frame visits these alone, not every registered component (pools keep many
// inactive ones).
//
// A component may join or leave while a visit runs: one that leaves is not
// visited; one that joins is visited in this same visit when it comes after the
// one being visited in creation order, as it would be in a walk over all
// components.
class PhaseList {
public:
    void Join(Component& component, std::uint64_t creationIndex);
    void Leave(std::uint64_t creationIndex);

    template <class Call>
    void Visit(Call&& call) {
        for (cursor_ = 0; cursor_ < slots_.size(); ++cursor_) {
            if (Component* component = slots_[cursor_].component) {
                call(*component);
            }
        }
        cursor_ = kNotVisiting;
    }

    // Drops the slots of those that left; not during a visit.
    void Compact();
    void Clear() { slots_.clear(); }
    std::size_t size() const;

private:
    static constexpr std::size_t kNotVisiting = std::numeric_limits<std::size_t>::max();

    struct Slot {
        std::uint64_t index;
        Component* component;  // null once it left; the slot is reused if it joins again
    };
    std::vector<Slot>::iterator Find(std::uint64_t creationIndex);

    std::vector<Slot> slots_;
    std::size_t cursor_ = kNotVisiting;
};

}  // namespace engine
