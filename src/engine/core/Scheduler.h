#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// Named delayed and repeating calls on game time, keyed by (component, name).
// Contract of RunDue:
// - due calls run in due-time order, ties in scheduling order;
// - a frame longer than a repeating interval fires the call once per interval covered;
// - a call may cancel itself or others, or destroy its object: cancelled entries
//   are skipped, and entries scheduled during the sweep wait for the next frame;
// - calls keep running while their object is inactive and end when it is destroyed.
class Scheduler {
public:
    void Schedule(Component& owner, std::string name, double due, float interval, bool repeating,
                  std::function<void()> fn);
    void Cancel(const Component& owner, const std::string& name);
    void CancelAll(const Component& owner);
    bool IsScheduled(const Component& owner, const std::string& name) const;
    void RunDue(double now);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t sequence;
        Ref<Component> owner;
        const Component* ownerKey;
        std::string name;
        double due;
        float interval;
        bool repeating;
        bool cancelled = false;
        std::function<void()> fn;
    };
    Entry* NextDue(double now, std::uint64_t sequenceLimit);
    void Sweep();

    std::vector<Entry> entries_;
    std::uint64_t nextSequence_ = 0;
    bool running_ = false;
};

}  // namespace engine
