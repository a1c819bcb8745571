#pragma once

namespace engine {

struct InputState;

class EventSystem {
public:
    void ProcessPointer(const InputState& /*input*/) {}
};

}  // namespace engine
