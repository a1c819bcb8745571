#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

// The listeners of a button's click, called in the order they were added.
class ButtonClickedEvent {
public:
    using Listener = std::function<void()>;

    void AddListener(Listener listener);
    void RemoveAllListeners();
    // Listeners added or removed by a listener take effect from the next call.
    void Invoke();
    std::size_t listenerCount() const { return listeners_.size(); }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
