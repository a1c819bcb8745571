#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace game {

// The Instance of a manager, kept in the running world's state: the first object
// claims it in Awake and keeps it; a later duplicate (a scene that brings its own copy
// of a persistent manager) destroys its own object instead. Held through a Ref, so it
// reads empty once the holder is destroyed and a new one may claim it, and it goes
// with the world, so a new world starts with no instance. Main thread only.
template <class T>
class ManagerInstance {
public:
    ManagerInstance() = delete;

    static T* Get() { return Slot().get(); }

    // True when `self` holds the instance; false for a duplicate, whose object is
    // then destroyed at the end of the frame.
    static bool Claim(T& self) {
        engine::Ref<T>& holder = Slot();
        if (!holder) {
            holder = &self;
        }
        if (holder.get() == &self) {
            return true;
        }
        engine::Destroy(&self.gameObject());
        return false;
    }

    // The slot itself, for managers with their own claiming rule.
    static engine::Ref<T>& Slot() { return engine::State<Holder>().ref; }

private:
    struct Holder {
        engine::Ref<T> ref;
    };
};

}  // namespace game
