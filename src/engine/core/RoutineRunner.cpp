/*
 * Keeps started coroutines in a list and moves each on from one suspension to the next. Start
 * resumes a routine at once, the Suspend overloads record in its promise what it waits for, and
 * ResumeReady tests that record on each pass and resumes those that are ready. Stopping and
 * finishing only mark an entry; Sweep destroys the marked frames later. busy_ counts the resumes
 * and passes under way, and while it is above zero entries may be added but not removed.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::Suspend(const WaitForSeconds& w) {
    // Kept as an absolute time: 0.5 seconds asked for at game time 3.0 gives 3.5.
    wait = {Wait::Kind::GameTime, Time::timeAsDouble() + w.seconds, {}, Time::frameCount()};
}
void Routine::promise_type::Suspend(const WaitForSecondsRealtime& w) {
    wait = {Wait::Kind::RealTime, Time::unscaledTimeAsDouble() + w.seconds, {}, Time::frameCount()};
}
void Routine::promise_type::Suspend(const WaitUntil& w) {
    wait = {Wait::Kind::Until, 0.0, w.predicate, Time::frameCount()};
}
void Routine::promise_type::Suspend(const NextFrame&) {
    wait = {Wait::Kind::Frame, 0.0, {}, Time::frameCount()};
}

RoutineRunner::~RoutineRunner() {
    for (Entry& e : entries_) {
        e.handle.destroy();
    }
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    const RoutineId id = nextId_++;
    entries_.push_back(Entry{id, Ref<Component>(owner), &owner, routine.Release()});
    Step(entries_.size() - 1);
    SweepUnlessBusy();
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (Entry& e : entries_) {
        if (e.id == id) {
            e.stopped = true;
        }
    }
    SweepUnlessBusy();
}

void RoutineRunner::StopAll(const Component& owner) {
    for (Entry& e : entries_) {
        if (e.ownerKey == &owner) {
            e.stopped = true;
        }
    }
    SweepUnlessBusy();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.stopped; });
}

bool RoutineRunner::WaitIsOver(const Routine::Wait& wait, double gameTime, double realTime,
                               std::uint64_t frame) {
    // Even a wait of zero seconds lasts into a later frame: one begun in frame 10 ends in frame 11
    // at the earliest.
    if (frame <= wait.suspendedAtFrame) {
        return false;
    }
    switch (wait.kind) {
        case Routine::Wait::Kind::Frame:
            return true;
        case Routine::Wait::Kind::GameTime:
            return gameTime >= wait.until;
        case Routine::Wait::Kind::RealTime:
            return realTime >= wait.until;
        case Routine::Wait::Kind::Until:
            return !wait.predicate || wait.predicate();
    }
    return true;
}

void RoutineRunner::Step(std::size_t index) {
    const RoutineId id = entries_[index].id;
    const Routine::Handle handle = entries_[index].handle;
    ++busy_;
    handle.resume();
    --busy_;
    if (handle.done()) {
        // The routine may have started others, which can move entries_.
        const auto it = std::find_if(entries_.begin(), entries_.end(),
                                     [id](const Entry& e) { return e.id == id; });
        // The entry is still there, since busy_ held off every sweep during the resume.
        it->stopped = true;
    }
}

void RoutineRunner::SweepUnlessBusy() {
    if (busy_ == 0) {
        Sweep();
    }
}

void RoutineRunner::ResumeReady(double gameTime, double realTime, std::uint64_t frame) {
    // Routines started during this pass get ids from here up. Start has already given them their
    // first step, so they wait for the next pass.
    const RoutineId idLimit = nextId_;
    // Busy for the whole pass: a WaitUntil predicate is game code too, and may
    // stop routines while the loop holds an index into entries_.
    ++busy_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.id >= idLimit || e.stopped) {
            continue;
        }
        Component* owner = e.owner.get();
        if (owner == nullptr || !owner->gameObject().activeInHierarchy()) {
            // An inactive owner ends the routine instead of pausing it, so reactivation does not
            // bring it back.
            e.stopped = true;
            continue;
        }
        if (WaitIsOver(e.handle.promise().wait, gameTime, realTime, frame) &&
            !entries_[i].stopped) {
            Step(i);
        }
    }
    --busy_;
    Sweep();
}

void RoutineRunner::Sweep() {
    std::erase_if(entries_, [](Entry& e) {
        if (e.stopped) {
            e.handle.destroy();
            return true;
        }
        return false;
    });
}

}  // namespace engine
