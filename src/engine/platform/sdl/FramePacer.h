#pragma once

#include <chrono>

namespace engine {

// Holds the loop to the target frame rate by sleeping out what is left of each
// frame's period. A frame that runs late moves the schedule instead of making the
// next frames hurry to catch up.
class FramePacer {
public:
    // A rate of zero or less runs as fast as frames come.
    void Wait(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point next_ = Clock::now();
};

}  // namespace engine
