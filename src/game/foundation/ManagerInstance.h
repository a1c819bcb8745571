#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The static Instance of a manager that lives in a scene: the first object claims it
// in Awake and keeps it; a later duplicate (a scene that brings its own copy of a
// persistent manager) destroys its own object instead. Held through a Ref, so it
// reads empty once the holder is destroyed and a new one may claim it.
template <class T>
class ManagerInstance {
public:
    T* get() const { return holder_.get(); }

    // True when `self` holds the instance; false for a duplicate, whose object is
    // then destroyed at the end of the frame.
    bool Claim(T& self) {
        if (!holder_) {
            holder_ = &self;
        }
        if (holder_.get() == &self) {
            return true;
        }
        engine::Destroy(&self.gameObject());
        return false;
    }

private:
    engine::Ref<T> holder_;
};

}  // namespace game
