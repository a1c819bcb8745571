#include "engine/platform/sdl/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace engine {

FrameStats::FrameStats(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {
    samples_.reserve(std::min<std::size_t>(capacity_, 4096));
}

void FrameStats::Add(float milliseconds) {
    if (samples_.size() < capacity_) {
        samples_.push_back(milliseconds);
        return;
    }
    samples_[next_] = milliseconds;
    next_ = (next_ + 1) % capacity_;
}

float FrameStats::Percentile(float percent) const {
    if (samples_.empty()) {
        return 0.0f;
    }
    std::vector<float> sorted = samples_;
    const auto rank = static_cast<std::size_t>(
        std::ceil(static_cast<double>(percent) / 100.0 * static_cast<double>(sorted.size())));
    const std::size_t index = std::clamp<std::size_t>(rank, 1, sorted.size()) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index),
                     sorted.end());
    return sorted[index];
}

}  // namespace engine
