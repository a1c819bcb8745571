#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// Switches its object off (ACTIVE: back to its pool) or destroys it (DESTROY) a
// while after each activation. Deactivating the object earlier cancels the wait.
class TimeLife : public engine::Component {
public:
    enum class ACTIVE : std::int32_t { DESTROY, ACTIVE };

    ACTIVE eActive = ACTIVE::ACTIVE;
    float fTimelife = 1.0f;  // seconds of game time
    // The life is meant in real seconds: the wait is stretched by the time scale
    // in force when it starts.
    bool bUnscaleTime = false;

protected:
    void OnEnable() override;

private:
    engine::Routine EndOfLife(float seconds);
};

}  // namespace game
