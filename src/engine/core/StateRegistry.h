#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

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
        const void* key = &kKey<T>;
        if (auto found = index_.find(key); found != index_.end()) {
            return *static_cast<T*>(values_[found->second].get());
        }
        auto value = std::make_unique<T>();
        T& result = *value;
        // The value may itself ask for other state while it is made; index only now.
        index_.emplace(key, values_.size());
        values_.emplace_back(value.release(), [](void* p) { delete static_cast<T*>(p); });
        return result;
    }

    // Destroys every value, the newest first.
    void Clear() {
        while (!values_.empty()) {
            Value last = std::move(values_.back());
            values_.pop_back();
            last.reset();
        }
        index_.clear();
    }

private:
    // One address per type, the key of its value (no run-time type information needed).
    template <class T>
    static constexpr char kKey = 0;

    using Value = std::unique_ptr<void, void (*)(void*)>;
    std::vector<Value> values_;
    std::unordered_map<const void*, std::size_t> index_;
};

}  // namespace engine
