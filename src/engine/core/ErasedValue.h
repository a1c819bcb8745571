#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

// One address per type: the key under which a registry files that type's value (no
// run-time type information needed).
template <class T>
inline constexpr char kTypeKey = 0;

// A value whose owner has forgotten its type but still destroys it as what it was made as.
using ErasedValue = std::unique_ptr<void, void (*)(void*)>;

template <class T, class... Args>
ErasedValue MakeErased(Args&&... args) {
    return ErasedValue(new T(std::forward<Args>(args)...),
                       [](void* value) { delete static_cast<T*>(value); });
}

// The newest first, each taken out of the list before it goes, so that its destructor
// never sees itself among the living.
inline void DestroyNewestFirst(std::vector<ErasedValue>& values) {
    while (!values.empty()) {
        ErasedValue last = std::move(values.back());
        values.pop_back();
        last.reset();
    }
}

}  // namespace engine
