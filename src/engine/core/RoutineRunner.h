#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

// Owns the frames of running routines and resumes those whose wait is over,
// in start order. A routine stopped while it runs is destroyed when it next suspends.
class RoutineRunner {
public:
    ~RoutineRunner();
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    void ResumeReady(double gameTime, double realTime, std::uint64_t frame);
    bool IsRunning(RoutineId id) const;
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        RoutineId id;
        Ref<Component> owner;
        const Component* ownerKey;
        Routine::Handle handle;
        bool stopped = false;
    };
    static bool WaitIsOver(const Routine::Wait& wait, double gameTime, double realTime,
                           std::uint64_t frame);
    // Resumes one step; a finished routine is marked stopped.
    void Step(std::size_t index);
    // Frames are destroyed only when no routine or predicate runs: never under
    // a frame that is still executing.
    void SweepUnlessBusy();
    void Sweep();

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int busy_ = 0;
};

}  // namespace engine
