/*
 * Advances a clock by one frame step at a time and answers the static getters from the clock of
 * the current Runtime, so calling them needs a Runtime in place.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

void Clock::Advance(float realStep) {
    // A 0.25 s hitch counts as 0.1 s and a negative step as 0. With timeScale 0.5, that hitch adds
    // 0.05 s to time and 0.1 s to unscaledTime.
    unscaledDeltaTime = std::clamp(realStep, 0.0f, kMaxStep);
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    ++frameCount;
}

float Time::deltaTime() {
    return Runtime::Current().clock().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Runtime::Current().clock().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(Runtime::Current().clock().time);
}
float Time::unscaledTime() {
    return static_cast<float>(Runtime::Current().clock().unscaledTime);
}
float Time::timeScale() {
    return Runtime::Current().clock().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so game time cannot run backwards. The current deltaTime keeps
    // its value until the next Advance.
    Runtime::Current().clock().timeScale = std::max(0.0f, scale);
}
std::uint64_t Time::frameCount() {
    return Runtime::Current().clock().frameCount;
}
double Time::timeAsDouble() {
    return Runtime::Current().clock().time;
}
double Time::unscaledTimeAsDouble() {
    return Runtime::Current().clock().unscaledTime;
}

}  // namespace engine
