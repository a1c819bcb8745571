#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Base of everything that can be destroyed while others still point at it.
// The life token is shared with every Ref; it dies with the object, which is
// how a Ref learns that its target is gone.
//
// An object of a pool is not destroyed between uses: it goes back to its pool
// instead, and each return starts a new use. A Ref remembers the use it was
// taken in, so that it also reads null once that use has ended.
class Object {
public:
    // The use of an object that is not in a pool: it ends only with the object.
    static constexpr std::uint32_t kWholeLife = 0;

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const void> lifeToken() const { return life_; }
    // Unique for the whole run, never reused.
    std::uint64_t instanceId() const { return id_; }
    // kWholeLife until the object joins a pool; then a new value after every
    // return to it.
    std::uint32_t poolUse() const { return poolUse_; }

private:
    friend class GameObject;  // joins pools and ends uses

    std::shared_ptr<const int> life_;
    std::uint64_t id_;
    std::uint32_t poolUse_ = kWholeLife;
};

}  // namespace engine
