#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ErasedValue.h"

namespace engine {

// Game state that is not an object (a manager's instance slot, an event hub, a record)
// and belongs to one running world: each type's value is made on first use and
// destroyed with the registry, the newest first. Owned by the Runtime, so a fresh
// Runtime is a fresh game. Main thread only.
class StateRegistry {
public:
    StateRegistry() = default;
    StateRegistry(const StateRegistry&) = delete;
    StateRegistry& operator=(const StateRegistry&) = delete;
    ~StateRegistry() { Clear(); }

    template <class T>
    T& Get() {
        const void* key = &kTypeKey<T>;
        if (auto found = index_.find(key); found != index_.end()) {
            return *static_cast<T*>(values_[found->second].get());
        }
        ErasedValue value = MakeErased<T>();
        T& result = *static_cast<T*>(value.get());
        // The value may itself ask for other state while it is made; index only now.
        index_.emplace(key, values_.size());
        values_.push_back(std::move(value));
        return result;
    }

    // Destroys every value, the newest first.
    void Clear() {
        DestroyNewestFirst(values_);
        index_.clear();
    }

private:
    std::vector<ErasedValue> values_;
    std::unordered_map<const void*, std::size_t> index_;
};

}  // namespace engine
