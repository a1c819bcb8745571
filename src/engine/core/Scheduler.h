#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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
// Names are kept once each (a battle schedules the same few names all the time), so
// that scheduling allocates nothing once they are known.
class Scheduler {
public:
    void Schedule(Component& owner, std::string_view name, double due, float interval,
                  bool repeating, std::function<void()> fn);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsScheduled(const Component& owner, std::string_view name) const;
    void RunDue(double now);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t sequence;
        Ref<Component> owner;
        const Component* ownerKey;
        std::size_t name;  // in names_
        double due;
        float interval;
        bool repeating;
        bool cancelled = false;
        std::function<void()> fn;
    };
    Entry* NextDue(double now, std::uint64_t sequenceLimit);
    Entry* Find(std::uint64_t sequence);
    // The name's place in names_; FindName gives kUnknown for a name never used.
    std::size_t AddName(std::string_view name);
    std::size_t FindName(std::string_view name) const;
    void Sweep();

    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    std::vector<std::string> names_;
    std::vector<Entry> entries_;
    std::uint64_t nextSequence_ = 0;
    bool running_ = false;
};

}  // namespace engine
