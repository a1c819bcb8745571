#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to an engine Object (GameObject or Component). It reads as null
// once the target has been destroyed, and, for an object of a pool, once the
// use it was taken in has ended (the object went back to its pool, to be handed
// out again as if it were another). So it is the only way to keep a target
// across frames. Equality compares targets, so a dead Ref equals nullptr.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* target)          // NOLINT(google-explicit-constructor)
        : target_(target) {
        if (target != nullptr) {
            const Object& object = *target;
            object_ = &object;
            life_ = object.lifeToken();
            use_ = object.poolUse();
        }
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT(google-explicit-constructor)
    template <class U>
    requires std::convertible_to<U*, T*> Ref(
        const Ref<U>& other)  // NOLINT(google-explicit-constructor)
        : Ref(static_cast<T*>(other.get())) {
        if (target_ != nullptr) {
            use_ = other.use_;
        }
    }

    // A handle that outlasts the target's returns to its pool and reads null only
    // once the target is destroyed: for a pool's own list of its objects and the
    // engine's bookkeeping (named calls keep running while their object rests).
    static Ref ForLife(T* target) {
        Ref ref(target);
        ref.use_ = Object::kWholeLife;
        return ref;
    }

    T* get() const {
        if (life_.expired() || (use_ != Object::kWholeLife && object_->poolUse() != use_)) {
            return nullptr;
        }
        return target_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <class U>
    friend class Ref;

    T* target_ = nullptr;
    // The target as an Object, read only while its life token holds.
    const Object* object_ = nullptr;
    std::weak_ptr<const void> life_;
    std::uint32_t use_ = Object::kWholeLife;
};

}  // namespace engine
