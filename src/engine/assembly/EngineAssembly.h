#pragma once

#include "engine/core/Subsystems.h"

namespace engine {

class Platform;

// The engine put together on a platform, for the Runtime that front ends, tools and tests
// build: engine::Runtime runtime(engine::AssembleEngine(platform)). The platform must
// outlive the Runtime.
Subsystems AssembleEngine(Platform& platform);

}  // namespace engine
