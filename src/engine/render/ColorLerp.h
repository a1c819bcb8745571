#pragma once

#include "engine/core/Math.h"

namespace engine {

// Channel by channel, alpha included; t is clamped to [0, 1].
inline Color LerpColor(Color from, Color to, float t) {
    return {mathf::Lerp(from.r, to.r, t), mathf::Lerp(from.g, to.g, t),
            mathf::Lerp(from.b, to.b, t), mathf::Lerp(from.a, to.a, t)};
}

}  // namespace engine
