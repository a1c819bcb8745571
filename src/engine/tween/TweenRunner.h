#pragma once

namespace engine {

class TweenRunner {
public:
    void Advance(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
};

}  // namespace engine
