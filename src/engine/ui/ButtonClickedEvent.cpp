#include "engine/ui/ButtonClickedEvent.h"

namespace engine {

void ButtonClickedEvent::AddListener(Listener listener) {
    // An empty function would throw when the button is clicked.
    if (listener) {
        listeners_.push_back(std::move(listener));
    }
}

void ButtonClickedEvent::RemoveAllListeners() {
    listeners_.clear();
}

void ButtonClickedEvent::Invoke() {
    // A copy: a listener may clear or extend the list while it runs.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) {
        listener();
    }
}

}  // namespace engine
