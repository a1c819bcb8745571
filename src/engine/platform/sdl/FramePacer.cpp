/*
 * Advances one steady-clock deadline by a period per call and sleeps until it, so work done
 * between calls shortens the sleep: at 50 frames a second, 20 ms less the work.
 */
#include "engine/platform/sdl/FramePacer.h"

#include <thread>

namespace engine {

void FramePacer::Wait(int framesPerSecond) {
    const Clock::time_point now = Clock::now();
    if (framesPerSecond <= 0) {
        next_ = now;
        return;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
    next_ += period;
    if (next_ <= now) {
        next_ = now;
        return;
    }
    std::this_thread::sleep_until(next_);
}

}  // namespace engine
