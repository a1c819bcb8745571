#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Base of everything that can be destroyed while others still point at it.
// The life token is shared with every Ref; it dies with the object, which is
// how a Ref learns that its target is gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const void> lifeToken() const { return life_; }
    // Unique for the whole run, never reused.
    std::uint64_t instanceId() const { return id_; }

private:
    std::shared_ptr<const int> life_;
    std::uint64_t id_;
};

}  // namespace engine
